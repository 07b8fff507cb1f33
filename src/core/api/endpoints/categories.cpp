/*
 * The answer decodes straight into the vector, so no wrapper record is unpacked.
 */
#include "core/api/endpoints/categories.hpp"

namespace tellura::api {

Result<std::vector<CategoryDto>, ApiErrorKind> list_categories(SessionClient client)
{
    return client.get_json<std::vector<CategoryDto>>("/api/categories");
}

} // namespace tellura::api
