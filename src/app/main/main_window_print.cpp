// MainWindow: printing the list.

#include "app/lists/list_view.h"
#include "app/main/main_window.h"
#include "app/printing/print_setup_window.h"

namespace qv {

void MainWindow::printList() {
    auto* window = new PrintSetupWindow(m_list, m_view->font().pointSizeF(), this);
    window->show();
}

} // namespace qv
