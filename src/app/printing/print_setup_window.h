#pragma once
// PrintSetupWindow ("打印预览设置"): the options of the printed list on three pages, the formula
// columns, the checks before a preview and the stored 打印配置.txt. "打印预览" builds the report
// on a worker while PrintBusyWindow shows, then opens the print preview ("打印预览").

#include "print/print_settings.h"
#include "print/report.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace qv {

class FileList;

// The small window shown while a report is built.
class PrintBusyWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintBusyWindow(QWidget* parent = nullptr);
};

class PrintSetupWindow : public QDialog {
    Q_OBJECT
public:
    // `list` must outlive the window; `listFontPoints` sizes the body text when 字体大小 is empty.
    PrintSetupWindow(FileList& list, double listFontPoints, QWidget* parent = nullptr);
    ~PrintSetupWindow() override;

    // The options as the controls hold them, and the other way round.
    PrintSettings settings() const;
    void applySettings(const PrintSettings& s);

    // "打印预览": checks, stores, builds the report and opens the preview.
    void preview();
    // The formula list's actions.
    void addFormula();
    void editFormula();
    void removeFormula();

    QTabWidget* tabs() const { return m_tabs; }
    PrintBusyWindow* busyWindow() const { return m_busy; }
    // What opening the preview does; tests put a recorder in place. The default opens a
    // QPrintPreviewDialog and waits for it.
    using PreviewOpener = std::function<void(const ReportTable&, const PageLayout&)>;
    void setPreviewOpener(PreviewOpener opener) { m_opener = std::move(opener); }

signals:
    // The report was built and handed to the preview (or the question about its width was
    // answered with "取消").
    void reportFinished();

private:
    QWidget* buildBasicPage();
    QWidget* buildColumnsPage();
    QWidget* buildTotalsPage();
    void fillStatisticList();
    void updateEnabled();
    void showProblem(const SetupProblem& problem);
    void reportBuilt(const std::shared_ptr<ReportTable>& table, const PrintSettings& s);
    void openPreview(const ReportTable& table, const PageLayout& layout);
    void pickColour(QPushButton* button);
    static void showColour(QPushButton* button, ColourValue colour);
    std::vector<std::string> checkedPrintTitles() const;

    FileList& m_list;
    double m_listFontPoints;
    std::vector<FormulaColumn> m_formulas;
    QFont m_titleFont;
    PreviewOpener m_opener;
    QPointer<PrintBusyWindow> m_busy;

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_header = nullptr;
    QLineEdit* m_footer = nullptr;
    QLineEdit* m_remark = nullptr;
    QComboBox* m_pageNumbers = nullptr;
    QLineEdit* m_rowsPerPage = nullptr;
    QComboBox* m_paper = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QRadioButton* m_lineStyles[4] = {};
    QCheckBox* m_centre = nullptr;
    QLineEdit* m_fontSize = nullptr;
    QListWidget* m_printColumns = nullptr;
    QCheckBox* m_printAll = nullptr;
    QCheckBox* m_sequence = nullptr;
    QTreeWidget* m_formulaList = nullptr;
    QLineEdit* m_formulaDecimals = nullptr;
    QCheckBox* m_formulaThousands = nullptr;
    QRadioButton* m_noTotal = nullptr;
    QRadioButton* m_countTotal = nullptr;
    QRadioButton* m_statisticTotal = nullptr;
    QListWidget* m_statisticColumns = nullptr;
    QCheckBox* m_statisticAll = nullptr;
    QLineEdit* m_statisticDecimals = nullptr;
    QCheckBox* m_statisticThousands = nullptr;
    QRadioButton* m_schemes[4] = {};
    QPushButton* m_colourButtons[6] = {};
    QCheckBox* m_store = nullptr;
};

} // namespace qv
