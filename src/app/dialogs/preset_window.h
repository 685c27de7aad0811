#pragma once
// 管理方案: the saved presets by name; rename, delete (after a question that defaults to 取消)
// and open their folder in the file manager. Refreshed whenever it is shown.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace qv {

class PresetWindow : public QDialog {
    Q_OBJECT
public:
    explicit PresetWindow(QWidget* parent);
    void refresh();
    QListWidget* list() const { return m_list; }
    // The selected preset's name (UTF-8); empty when none.
    std::string selectedName() const;
    // The actions behind the buttons; `newName` and the answer come from dialogs otherwise.
    bool renameSelected(const QString& newName);
    bool removeSelected(bool asked = true);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateButtons();
    void say(const QString& text);

    QListWidget* m_list;
    QPushButton* m_rename;
    QPushButton* m_remove;
};

} // namespace qv
