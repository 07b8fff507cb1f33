#pragma once

// Every record of the service, for code that reads several families.
#include "core/records/activity.hpp"
#include "core/records/api_error.hpp"
#include "core/records/category.hpp"
#include "core/records/forecast.hpp"
#include "core/records/insights.hpp"
#include "core/records/receipts.hpp"
#include "core/records/savings.hpp"
#include "core/records/session_data.hpp"
#include "core/records/transaction.hpp"
#include "core/records/user.hpp"
