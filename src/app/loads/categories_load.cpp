#include "app/loads/categories_load.hpp"

#include "app/window/main_window.hpp"
#include "core/api/endpoints/categories.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

QStringList category_options_of(const std::vector<CategoryDto>& categories)
{
    QStringList options{QStringLiteral("Geen categorie")};
    for (const CategoryDto& category : categories)
        options.append(QString::fromStdString(category.name));
    return options;
}

void apply_categories(MainWindow& window, const std::vector<CategoryDto>& categories)
{
    window.entry()->set_category_options(category_options_of(categories));
}

void start_categories_load(const LoadContext& context, MainWindow& window,
                           std::shared_ptr<CategoryListCell> category_list)
{
    context.run(window, [cell = std::move(category_list)](const RequestScope& scope) {
        auto categories = api::list_categories(scope.client());
        if (!categories) {
            spdlog::info("categories not loaded: {}", categories.error().log_text());
            return;
        }
        // The cell first, so that a handler that sees the new choices finds the same list in the cell. A
        // result for a user who has signed out meanwhile reaches neither: sign-out moves the epoch on before
        // it empties the cell under the same lock.
        const bool stored = cell->update([&](std::vector<CategoryDto>& list) {
            if (!scope.window.is_current())
                return false;
            list = categories.value();
            return true;
        });
        if (!stored)
            return;
        scope.window.post(
            [list = std::move(categories.value())](MainWindow& alive) { apply_categories(alive, list); });
    });
}

} // namespace tellura::app
