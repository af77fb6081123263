#pragma once

#include <QString>

class QTabWidget;
class QWidget;
class ReportList;
struct DisplayOptions;
struct StatementSheet;

// The widgets of a statement sheet, named after the sheet number: TabSheet<n>, ListView<n>,
// PanelSum<n>, cbAllItem<n>, btnPrintView<n>. Sheet 1 comes from the form's layout; further
// sheets copy its settings.
namespace StatementSheetTab {

// A further sheet's list shows grid lines as the option stands when it is made.
QWidget* createFurther(QWidget* form, QTabWidget* pageControl, const StatementSheet& sheet,
                       const DisplayOptions& options);
void mirror(QWidget* form, QTabWidget* pageControl, const StatementSheet& sheet);
// Destroys a further sheet's widgets by name, button first and page last.
void destroy(QWidget* form, int number);

QString controlName(const char* prefix, int number);

} // namespace StatementSheetTab
