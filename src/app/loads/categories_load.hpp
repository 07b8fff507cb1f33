#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "core/records/category.hpp"

#include <QStringList>
#include <memory>
#include <vector>

namespace tellura::app {

// "Geen categorie" (the same in every language) and then the names in the service's order: choice k + 1
// stands for entry k of the category cell.
QStringList category_options_of(const std::vector<CategoryDto>& categories);

// Loads the user's categories into the cell, then into the entry dialog's choices. A failure changes
// nothing and shows nothing. UI thread; the request runs on a worker.
void start_categories_load(const LoadContext& context, MainWindow& window,
                           std::shared_ptr<CategoryListCell> category_list);

// UI thread: the entry dialog's choices for a list the cell already holds.
void apply_categories(MainWindow& window, const std::vector<CategoryDto>& categories);

} // namespace tellura::app
