#pragma once
// The two small windows of the list functions: FindWindow (查找表项), whose settings live only
// while the program runs, and ExportConfigWindow (配置导出参数), which edits section 导出 of the
// settings file. Both belong to the main window, are made on first use and are not modal.

#include "tasks/list_find.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qv {

class NoticeCenter;

// The list import and export file dialog (通用对话框导入导出); empty when cancelled.
QString chooseListFile(QWidget* parent, const QString& title, bool save);

class FindWindow : public QWidget {
    Q_OBJECT
public:
    explicit FindWindow(QWidget* parent);
    FindSettings settings() const;
    QLineEdit* searchBox() const { return m_text; }

signals:
    void findRequested();

private:
    QComboBox* m_column;
    QCheckBox* m_allColumns;
    QLineEdit* m_text;
    QCheckBox* m_wildcard;
    QCheckBox* m_regex;
    QCheckBox* m_caseSensitive;
    QCheckBox* m_fuzzy;
};

class ExportConfigWindow : public QWidget {
    Q_OBJECT
public:
    ExportConfigWindow(NoticeCenter* notices, QWidget* parent);
    // Shows the stored values.
    void load();
    // Stores the window's values; true when the settings file took them.
    bool store();

signals:
    void exportRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    NoticeCenter* m_notices;
    QRadioButton* m_all;
    QRadioButton* m_selected;
    QRadioButton* m_checked;
    QRadioButton* m_fullPath;
    QRadioButton* m_template;
    QLineEdit* m_templateText;
    QRadioButton* m_gbk;
    QRadioButton* m_utf8;
};

} // namespace qv
