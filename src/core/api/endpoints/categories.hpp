#pragma once

#include "core/api/session_client.hpp"
#include "core/records/category.hpp"

#include <vector>

namespace tellura::api {

// The user's categories, in the service's order.
Result<std::vector<CategoryDto>, ApiErrorKind> list_categories(SessionClient client);

} // namespace tellura::api
