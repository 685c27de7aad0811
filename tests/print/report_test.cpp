// The report table, its pages, the checks before a preview and the stored options file.

#include "core/codec.h"
#include "platform/filesystem.h"
#include "print/print_settings.h"
#include "print/render/report_painter.h"
#include "print/report.h"
#include "support/fault_plan.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>

#include <QGuiApplication>
#include <QProcess>

namespace qv::test {
namespace {

// A list of `n` rows: name, preview, size "i KB", type; widths 100 pixels.
ListSnapshot makeList(int n) {
    // Only the first four columns get a width of 100 and the rest stay 0. Rows are numbered from
    // 1, so row i has the size "i KB". Cells other than name, size and type stay empty.
    ListSnapshot list;
    for (int c = 0; c < kColumnCount; ++c) {
        list.titles[c] = gb(kColumnTitles[c]);
        list.widths[c] = c < 4 ? 100 : 0;
    }
    for (int i = 1; i <= n; ++i) {
        std::array<std::string, kColumnCount> row;
        row[nameColumn] = gb("文件" + std::to_string(i) + ".txt");
        row[sizeColumn] = std::to_string(i) + " KB";
        row[typeColumn] = gb("文本文档");
        list.rows.push_back(row);
    }
    return list;
}

std::vector<std::string> cellsOf(const ReportRow& row) { return row.cells; }

TEST(Report, SpreadPartsOverTheTableWidth) {
    // 340 / 17 = 20 columns; "左中右" takes 6, so the two gaps share 14.
    bool tooLong = true;
    EXPECT_EQ(spreadParts({gb("左"), gb("中"), gb("右")}, 340, &tooLong),
              gb("左") + std::string(7, ' ') + gb("中") + std::string(7, ' ') + gb("右"));
    EXPECT_FALSE(tooLong);
    // Uneven gaps: the first gaps take the extra column, the last part still ends at the edge.
    EXPECT_EQ(spreadParts({"a", "b", "c"}, 170, &tooLong), "a    b   c"); // 10 columns, 7 spare
    EXPECT_EQ(spreadParts({"a", "b", "c", "d"}, 170, &tooLong), "a  b  c  d");
    EXPECT_EQ(spreadParts({gb("只有一段")}, 340, &tooLong), gb("只有一段"));
    // Too long: cut to the columns available, never inside a character.
    EXPECT_EQ(spreadParts({gb("一二三"), gb("四五六")}, 170, &tooLong), gb("一二三四五"));
    EXPECT_TRUE(tooLong);
    // 153 / 17 = 9 columns. Four characters take 8 and a fifth would need 10, so the cut stops one
    // column short rather than split a character.
    EXPECT_EQ(spreadParts({gb("一二三"), gb("四五六")}, 153, &tooLong), gb("一二三四")); // 9 columns
}

// The same settings object is reused: each case replaces the header, the footer and both decimal
// texts. checkSetupRanges then returns the first problem, with its message and the name of the
// control it concerns, or nothing when all checks pass. More than three bars means more than four
// parts.
TEST(Report, ChecksBeforeThePreview) {
    PrintSettings s;
    s.printColumns = {0};
    s.totalRow = TotalRowKind::statistics;
    struct Case {
        const char* header;
        const char* footer;
        const char* statDecimals;
        const char* formulaDecimals;
        const char* message; // empty: accepted
        const char* control;
    };
    const Case cases[] = {
        {"左|中|右", "", "2", "2", "", ""},
        {"a|b|c|d", "a|b|c|d", "-3", "3", "", ""},
        {"a|b|c|d|e", "", "2", "2", "页眉中设置的“|”不能多于3个！", "页眉"},
        {"", "a|b|c|d|e", "2", "2", "页脚中设置的“|”不能多于3个！", "页脚"},
        {"", "", "4", "2", "统计行保留位数的设置范围为-3到3之间！", "统计行保留位数"},
        {"", "", "-4", "2", "统计行保留位数的设置范围为-3到3之间！", "统计行保留位数"},
        {"", "", "3.9", "abc", "", ""}, // truncated to 3; text counts 0
        {"", "", "2", "7", "新增列保留位数的设置范围为-3到3之间！", "新增列保留位数"},
        // Order: the statistic decimals first, then the formula decimals, then the bars.
        {"a|b|c|d|e", "", "9", "9", "统计行保留位数的设置范围为-3到3之间！", "统计行保留位数"},
        {"a|b|c|d|e", "", "2", "9", "新增列保留位数的设置范围为-3到3之间！", "新增列保留位数"},
    };
    for (const Case& c : cases) {
        s.header = gb(c.header);
        s.footer = gb(c.footer);
        s.statisticDecimals = c.statDecimals;
        s.formulaDecimals = c.formulaDecimals;
        const auto problem = checkSetupRanges(s);
        EXPECT_EQ(problem ? problem->message : "", c.message) << c.header << c.statDecimals << c.formulaDecimals;
        EXPECT_EQ(problem ? problem->control : "", c.control);
    }
    // Without a statistics row its decimals are not looked at (their box is disabled then).
    s.totalRow = TotalRowKind::count;
    s.header = s.footer = "";
    s.statisticDecimals = "4";
    s.formulaDecimals = "2";
    EXPECT_FALSE(checkSetupRanges(s));

    // Defaults leave no printed columns, which checkSetupChoices reports on the rows-and-columns
    // page. A statistics row with no statistic columns is reported on the totals-and-colours page.
    // Naming one statistic column clears both checks.
    s = PrintSettings{};
    ASSERT_TRUE(checkSetupChoices(s));
    EXPECT_EQ(checkSetupChoices(s)->message, "没有选择要进行打印的列！");
    EXPECT_EQ(checkSetupChoices(s)->page, SetupPage::rowsColumns);
    s.printColumns = {0};
    s.totalRow = TotalRowKind::statistics;
    EXPECT_EQ(checkSetupChoices(s)->message, "没有选择要进行统计的列！");
    EXPECT_EQ(checkSetupChoices(s)->page, SetupPage::totalsColours);
    s.statisticColumns = {gb("文件大小")};
    EXPECT_FALSE(checkSetupChoices(s));
}

// The sequence column leads, then the printed columns in list order even though sizeColumn was
// given first, then the two formula columns: five columns in all. Formula cells show one decimal,
// and statistics show none, grouped by thousands.
TEST(Report, TableWithSequenceFormulaAndStatistics) {
    PrintSettings s;
    s.title = gb("文件清单");
    s.header = gb("左|中|右");
    s.remark = gb("备注一行");
    s.sequenceColumn = true;
    s.printColumns = {sizeColumn, nameColumn}; // printed in list order
    s.formulas = {{gb("两倍"), gb("[文件大小]*2")}, {gb("序号加一"), gb("[序号]+1")}};
    s.formulaDecimals = "1";
    s.totalRow = TotalRowKind::statistics;
    s.statisticColumns = {gb("文件大小"), gb("序号加一")};
    s.statisticDecimals = "0";
    s.statisticThousands = true;
    ListSnapshot list = makeList(3);
    list.rows[1][sizeColumn] = "1,500"; // grouped digits read whole
    const ReportTable t = buildReportTable(s, list);

    ASSERT_EQ(t.columns.size(), 5u);
    EXPECT_EQ(t.columns[0].title, gb("序号"));
    EXPECT_EQ(t.columns[1].title, gb("文件名称"));
    EXPECT_EQ(t.columns[1].width, 250); // 2.5 times the list's 100 pixels
    EXPECT_EQ(t.columns[2].title, gb("文件大小"));
    EXPECT_EQ(t.rows[0].kind, RowKind::title);
    // The title row is three times the title font size in tenths of a millimetre. Column titles
    // are 1.7 × 30 tall and data rows 1.5 × 30.
    EXPECT_DOUBLE_EQ(t.rows[0].height, 3 * pointsToTenthMm(s.titleFont.pointSize));
    EXPECT_EQ(t.rows[1].kind, RowKind::header);
    EXPECT_EQ(t.rows[1].parts, (std::vector<std::string>{gb("左"), gb("中"), gb("右")}));
    EXPECT_EQ(t.rows[2].kind, RowKind::columnTitles);
    EXPECT_DOUBLE_EQ(t.rows[2].height, 1.7 * 30);
    ASSERT_EQ(t.firstDataRow, 3);
    ASSERT_EQ(t.dataRowCount, 3);
    EXPECT_DOUBLE_EQ(t.rows[3].height, 1.5 * 30);
    // "1 KB" is not a number, so its formula cell is empty.
    EXPECT_EQ(cellsOf(t.rows[3]), (std::vector<std::string>{"1", gb("文件1.txt"), "1 KB", "", "2.0"}));
    // "1,500" reads as 1500, so 两倍 is 3000.0, and 序号加一 is the sequence 2 plus 1.
    EXPECT_EQ(cellsOf(t.rows[4]), (std::vector<std::string>{"2", gb("文件2.txt"), "1,500", "3000.0", "3.0"}));
    // Sums: 1 + 1500 + 3 (leading numbers) and 2 + 3 + 4.
    const ReportRow& total = t.rows[6];
    EXPECT_EQ(total.kind, RowKind::total);
    // The name column and the formula column not chosen for statistics show dashes. 1504 is
    // grouped as 1,504, and 9 shows no decimals.
    EXPECT_EQ(cellsOf(total), (std::vector<std::string>{gb("统计"), "-----", "1,504", "-----", "9"}));
    EXPECT_EQ(t.rows[7].kind, RowKind::remark);
    EXPECT_EQ(t.rows[7].height, 150);
}

// The formula refers to 文件大小, which is not printed, so even a numeric cell there leaves the
// formula cell, the row's last, empty.
TEST(Report, FormulaOverAColumnNotPrintedStaysEmpty) {
    PrintSettings s;
    s.printColumns = {nameColumn};
    s.formulas = {{gb("两倍"), gb("[文件大小]*2")}};
    ListSnapshot list = makeList(2);
    list.rows[0][sizeColumn] = "10"; // a number, but its column is not in the table
    const ReportTable t = buildReportTable(s, list);
    EXPECT_EQ(t.rows[static_cast<size_t>(t.firstDataRow)].cells.back(), "");
}

// Under customColumns the merged count row takes the title column colour, and data cells alternate
// the odd and even column colours from the first printed column. Under customRows the first data
// row takes the odd row colour and the next the even one.
TEST(Report, CountRowAndColourSchemes) {
    PrintSettings s;
    s.printColumns = {nameColumn, sizeColumn};
    s.totalRow = TotalRowKind::count;
    s.colours = ColourScheme::customColumns;
    const ReportTable t = buildReportTable(s, makeList(4));
    const ReportRow& total = t.rows.back();
    EXPECT_TRUE(total.merged);
    EXPECT_EQ(total.cells[0], gb(" 合计共 4 条记录"));
    EXPECT_EQ(total.backgrounds[0], s.titleColumnColour);
    const ReportRow& data = t.rows[static_cast<size_t>(t.firstDataRow)];
    EXPECT_EQ(data.backgrounds, (std::vector<int64_t>{s.oddColumnColour, s.evenColumnColour}));

    s.colours = ColourScheme::customRows;
    s.oddRowColour = rgbValue(1, 2, 3);
    const ReportTable rows = buildReportTable(s, makeList(4));
    EXPECT_EQ(rows.rows[static_cast<size_t>(rows.firstDataRow)].backgrounds[1], rgbValue(1, 2, 3));
    EXPECT_EQ(rows.rows[static_cast<size_t>(rows.firstDataRow) + 1].backgrounds[1], s.evenRowColour);

    s.colours = ColourScheme::builtIn;
    const ReportTable builtIn = buildReportTable(s, makeList(1));
    // With no title, header or remark set, row 0 is the column titles and row 1 the single data
    // row. Under plain, even the count row has no colour.
    EXPECT_EQ(builtIn.rows[0].backgrounds[0], rgbValue(222, 223, 206)); // column titles
    EXPECT_EQ(builtIn.rows[1].backgrounds[0], rgbValue(239, 239, 222));

    s.colours = ColourScheme::plain;
    EXPECT_EQ(buildReportTable(s, makeList(1)).rows.back().backgrounds[0], kNoColour);
}

// At ten rows a page, 25 rows make pages of 10, 10 and 5. Every page repeats rows 0 and 1 and ends
// with kFooterRow, so the first page holds 2 + 10 + 1 entries and the last one also carries the
// count row.
TEST(Report, PagesByRowCountAndByHeight) {
    PrintSettings s;
    s.title = gb("标题");
    s.footer = gb("左|右");
    s.printColumns = {nameColumn};
    s.totalRow = TotalRowKind::count;
    s.rowsPerPage = "10";
    const ReportTable t = buildReportTable(s, makeList(25));
    const PageLayout byCount = layoutPages(t, s, false);
    ASSERT_EQ(byCount.pages.size(), 3u);
    for (const auto& page : byCount.pages) {
        EXPECT_EQ(page[0], 0); // the title and the column titles head every page
        EXPECT_EQ(page[1], 1);
        EXPECT_EQ(page.back(), kFooterRow);
    }
    EXPECT_EQ(byCount.pages[0].size(), 2u + 10u + 1u);
    EXPECT_EQ(byCount.pages[2].size(), 2u + 5u + 1u + 1u); // the count row on the last page

    // Automatic: as many rows as fit; every row printed once, in order; nothing overflows.
    s.rowsPerPage = "";
    // 300 rows with no row count force breaks by height. Each page's heights are summed, taking
    // the footer's height for kFooterRow, and the sum must fit the paper height less both margins.
    // expected walks every row from firstDataRow, the count row included, so ending at rows.size()
    // shows that no row is skipped or repeated.
    const ReportTable big = buildReportTable(s, makeList(300));
    const PageLayout byHeight = layoutPages(big, s, false);
    EXPECT_GT(byHeight.pages.size(), 3u);
    int expected = big.firstDataRow;
    for (const auto& page : byHeight.pages) {
        double height = 0;
        for (int r : page) {
            height += r == kFooterRow ? big.footer->height : big.rows[static_cast<size_t>(r)].height;
            if (r >= big.firstDataRow) {
                EXPECT_EQ(r, expected++);
            }
        }
        EXPECT_LE(height, byHeight.paperHeight - byHeight.topMargin - byHeight.bottomMargin);
    }
    EXPECT_EQ(expected, static_cast<int>(big.rows.size()));

    // A huge "每页行数" still breaks where the page is full.
    s.rowsPerPage = "100000";
    EXPECT_EQ(layoutPages(big, s, false).pages.size(), byHeight.pages.size());
}

// Nine columns 250 wide make 2250, more than the 1900 between the 100 margins of the 2100 portrait
// paper. Fitting scales by 1900 / 2250, so the scaled table ends at 2000. Landscape's 2970 holds
// the table unscaled, and centring splits the 720 spare columns as 360 a side.
TEST(Report, WideTableScalesAndCentres) {
    PrintSettings s;
    s.printColumns = {0, 1, 2, 3, 4, 5, 6, 7, 8}; // nine columns of 250: 2250 > 2100 - 200
    ListSnapshot list = makeList(2);
    list.widths.fill(100);
    const ReportTable t = buildReportTable(s, list);
    EXPECT_TRUE(tableTooWide(t, s));
    const PageLayout fitted = layoutPages(t, s, true);
    EXPECT_DOUBLE_EQ(fitted.scale, 1900.0 / 2250.0);
    EXPECT_DOUBLE_EQ(fitted.leftMargin + t.width() * fitted.scale, 2000);
    s.landscape = true;
    EXPECT_FALSE(tableTooWide(t, s));
    s.centre = true;
    const PageLayout centred = layoutPages(t, s, true);
    EXPECT_EQ(centred.scale, 1);
    EXPECT_DOUBLE_EQ(centred.paperWidth, 2970);
    EXPECT_DOUBLE_EQ(centred.leftMargin, (2970 - 2250) / 2.0);
}

// With no title, row 0 is the header. At two columns a character, 15 columns take seven
// characters, so the rest, its bar and second part included, is dropped and one part remains.
// "a|b" fits and adds no warning.
TEST(Report, HeaderTooLongWarnsAndIsCut) {
    PrintSettings s;
    s.printColumns = {nameColumn}; // 250 wide: 15 columns
    s.header = gb("一二三四五六七八|九十");
    s.footer = gb("a|b");
    const ReportTable t = buildReportTable(s, makeList(1));
    ASSERT_EQ(t.warnings.size(), 1u);
    EXPECT_EQ(t.warnings[0], "页眉长度超过了列宽，页眉将会打印不完全！");
    EXPECT_EQ(t.rows[0].cells[0], gb("一二三四五六七"));
    EXPECT_EQ(t.rows[0].parts.size(), 1u);
}

// With sizeBytesColumn the byte count takes the size column's place under the title 文件大小(字节), by
// which formulas can refer to it. 2048 / 1024 + sequence 1 gives 3.00 with the default decimals. A
// size of -1 leaves the byte cell empty and so the formula cell too.
TEST(Report, SequenceAndSizeInBytesFeedFormulas) {
    PrintSettings s;
    s.printColumns = {nameColumn, typeColumn};
    s.sequenceColumn = true;
    s.sizeBytesColumn = true;
    s.formulas = {{gb("千字节"), gb("[文件大小(字节)]/1024+[序号]")}};
    ListSnapshot list = makeList(2);
    list.sizes = {2048, -1}; // the second could not be read
    const ReportTable t = buildReportTable(s, list);
    std::vector<std::string> titles;
    for (const ReportColumn& c : t.columns)
        titles.push_back(c.title);
    // In list order: the byte count stands where 文件大小 would.
    EXPECT_EQ(titles, (std::vector<std::string>{gb("序号"), gb("文件名称"), gb("文件大小(字节)"), gb("文件类型"), gb("千字节")}));
    const auto first = static_cast<size_t>(t.firstDataRow);
    EXPECT_EQ(t.rows[first].cells, (std::vector<std::string>{"1", gb("文件1.txt"), "2048", gb("文本文档"), "3.00"}));
    EXPECT_EQ(t.rows[first + 1].cells[2], "");
    EXPECT_EQ(t.rows[first + 1].cells[4], "");
}

// Whatever the number of rows, the last page never holds a total or a remark under the repeated
// headings alone: the row before comes along.
TEST(Report, TotalsAndRemarkNeverOpenAPageAlone) {
    // For every count from 1 to 140 rows, with a count row and with none, each page must hold a
    // data row or the total. The rows printed from firstDataRow must cover every row below the
    // headings, the remark included.
    for (const TotalRowKind total : {TotalRowKind::count, TotalRowKind::none}) {
        PrintSettings s;
        s.title = gb("标题");
        s.printColumns = {nameColumn};
        s.totalRow = total;
        s.remark = gb("备注");
        for (int n = 1; n <= 140; ++n) {
            const ReportTable t = buildReportTable(s, makeList(n));
            const PageLayout layout = layoutPages(t, s, false);
            int printed = 0;
            for (const auto& page : layout.pages) {
                bool hasData = false, hasTotal = false;
                for (int r : page) {
                    const RowKind kind = t.rows[static_cast<size_t>(r)].kind;
                    hasData = hasData || kind == RowKind::data;
                    hasTotal = hasTotal || kind == RowKind::total;
                    printed += r >= t.firstDataRow;
                }
                EXPECT_TRUE(hasData || hasTotal) << n << " rows";
            }
            EXPECT_EQ(printed, static_cast<int>(t.rows.size()) - t.firstDataRow) << n;
        }
    }
}

// printConfigFile names the file read back at .config/Quorvane/打印配置.txt under the temporary
// folder. A colour is stored as red + green × 256 + blue × 65536, here 10 + 5120 + 1966080. The
// formulas are not saved, so the load gives none.
TEST(PrintConfig, StoredKeysRoundTripInGb18030WithCrLf) {
    TempDir dir;
    const std::string file = printConfigFile();
    PrintSettings s;
    s.title = gb("二〇二四年 文件清单");
    s.header = gb("左|中|右");
    s.pageNumbers = PageNumberPosition::bottomCentre;
    s.paper = 4;
    s.landscape = true;
    s.sequenceColumn = true;
    s.rowsPerPage = "40";
    s.colours = ColourScheme::customColumns;
    s.oddColumnColour = rgbValue(10, 20, 30);
    s.formulas = {{gb("x"), "1"}}; // not stored
    std::string error;
    ASSERT_TRUE(savePrintConfig(file, s, &error)) << error;
    const std::string bytes = dir.read(".config/Quorvane/打印配置.txt");
    EXPECT_NE(bytes.find(gb("[打印设置]") + "\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(gb("标题=二〇二四年 文件清单") + "\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(gb("纸张方向=1")), std::string::npos);
    EXPECT_NE(bytes.find(gb("奇列=") + std::to_string(10 + 20 * 256 + 30 * 65536)), std::string::npos);
    EXPECT_NE(bytes.find(gb("自定义列=真")), std::string::npos);
    // The first newline must directly follow a carriage return, as CRLF requires.
    EXPECT_EQ(bytes.find('\n') - 1, bytes.find('\r'));

    PrintSettings back;
    ASSERT_TRUE(loadPrintConfig(file, back));
    EXPECT_EQ(back.title, s.title);
    EXPECT_EQ(back.header, s.header);
    EXPECT_EQ(back.pageNumbers, PageNumberPosition::bottomCentre);
    EXPECT_EQ(back.paper, 4);
    EXPECT_TRUE(back.landscape);
    EXPECT_TRUE(back.sequenceColumn);
    EXPECT_EQ(back.rowsPerPage, "40");
    EXPECT_EQ(back.colours, ColourScheme::customColumns);
    EXPECT_EQ(back.oddColumnColour, rgbValue(10, 20, 30));
    EXPECT_TRUE(back.formulas.empty());
}

// 纸张=99 keeps the default paper, and 页号位置=3 loads as topRight. 偶行=-5 is skipped, so the even row
// colour keeps its default. The unknown key 其他 survives a save, and a missing file makes
// loadPrintConfig return false.
TEST(PrintConfig, ReadsUtf8AndLfAndSkipsBadValues) {
    TempDir dir;
    dir.write(".config/Quorvane/打印配置.txt", "[打印设置]\n标题=统计表\n纸张=99\n页号位置=3\n"
                                              "默认色=假\n自配色=真\n偶行=-5\n其他=保留\n");
    PrintSettings s;
    ASSERT_TRUE(loadPrintConfig(printConfigFile(), s));
    EXPECT_EQ(s.title, gb("统计表"));
    EXPECT_EQ(s.paper, kDefaultPaper); // an index the box does not have
    EXPECT_EQ(s.pageNumbers, PageNumberPosition::topRight);
    EXPECT_EQ(s.colours, ColourScheme::builtIn);
    EXPECT_EQ(s.evenRowColour, PrintSettings{}.evenRowColour);
    // Rewriting keeps keys this program does not know.
    ASSERT_TRUE(savePrintConfig(printConfigFile(), s));
    EXPECT_NE(dir.read(".config/Quorvane/打印配置.txt").find(gb("其他=保留")), std::string::npos);
    EXPECT_FALSE(loadPrintConfig(dir.gbFolder() + "missing.txt", s));
}

// A write that fails keeps the old file whole, with the reason: a folder in the way of the file,
// a full disk, a sync that fails.
TEST(PrintConfig, FailedWriteKeepsTheOldFile) {
    using test::Call;
    using test::Fault;
    // Each case writes an old file, then saves over the target with an optional injected fault.
    // The save must fail with the error "无法写入 <folder><target>：<reason>". The old bytes must be
    // unchanged and cfg must hold only that file, so no partly written file is left beside it.
    struct Case {
        const char* what;
        const char* target; // under the temporary folder
        std::optional<Fault> fault;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder in the way", "cfg", std::nullopt, "无法写入文件：这是一个目录"},
        {"a full disk", "cfg/打印配置.txt", Fault::fail(Call::write, ENOSPC, 1, Fault::kEvery), "写入文件失败：磁盘空间不足"},
        {"a failing sync", "cfg/打印配置.txt", Fault::fail(Call::fsync, EIO), "写入文件失败：输入输出错误"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("cfg/打印配置.txt", "[打印设置]\r\n标题=旧\r\n");
        PrintSettings s;
        s.title = gb("新");
        std::string error;
        std::optional<test::FaultPlan> plan;
        if (c.fault)
            plan.emplace(std::vector<Fault>{*c.fault});
        EXPECT_FALSE(savePrintConfig(dir.gbFolder() + gb(c.target), s, &error)) << c.what;
        // The plan is dropped right after the save, so the injected fault covers only the save.
        plan.reset();
        EXPECT_EQ(error, "无法写入 " + gbToUtf8(dir.gbFolder()) + c.target + "：" + c.reason) << c.what;
        EXPECT_EQ(dir.read("cfg/打印配置.txt"), "[打印设置]\r\n标题=旧\r\n") << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "cfg"),
                                std::filesystem::directory_iterator()), 1) << c.what;
    }
}

// Fonts need a GUI application (on the offscreen platform in the tests).
void ensureGuiApplication() {
    // These are static so that argc and argv outlive the QGuiApplication, which is created once
    // for the process and never deleted.
    static int argc = 1;
    static char name[] = "test_print";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

// Twelve rows at five a page give 3 pages, so the PDF must start with its header and its page tree
// must count 3. A path through folders that do not exist must fail and fill error.
TEST(ReportPdf, WritesPagesAndRefusesAnUnwritablePlace) {
    ensureGuiApplication();
    TempDir dir;
    PrintSettings s;
    s.printColumns = {nameColumn};
    s.rowsPerPage = "5";
    const ReportTable t = buildReportTable(s, makeList(12));
    const PageLayout layout = layoutPages(t, s, false);
    ASSERT_EQ(layout.pages.size(), 3u);
    const std::string pdf = dir.gbFolder() + "out.pdf";
    std::string error;
    ASSERT_TRUE(writeReportPdf(pdf, t, layout, &error)) << error;
    const std::string bytes = dir.read("out.pdf");
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("/Count 3"), std::string::npos);
    EXPECT_FALSE(writeReportPdf(dir.gbFolder() + "no/such/folder/x.pdf", t, layout, &error));
    EXPECT_FALSE(error.empty());
}

// The text of a PDF with its blanks taken out (pdftotext spaces cells as it likes).
std::string pdfWords(const std::string& pdf) {
    // pdftotext writes its layout text to standard output, named "-", and the wait is capped at 60
    // seconds.
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    p.waitForFinished(60000);
    std::string text = p.readAllStandardOutput().toStdString();
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// The test skips when pdftotext cannot be run. Twelve sizes of 123456789 sum to 1481481468, which
// shows with two decimals. The size column is built 10 wide and then cut to a third, yet the sum
// must appear whole in the extracted text.
TEST(ReportPdf, TotalsAreNeverCut) {
    ensureGuiApplication();
    QProcess probe;
    probe.start("pdftotext", {"-v"});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    TempDir dir;
    ListSnapshot list = makeList(12);
    for (auto& row : list.rows)
        row[sizeColumn] = "123456789";
    list.widths[sizeColumn] = 10;
    PrintSettings s;
    s.printColumns = {sizeColumn};
    s.totalRow = TotalRowKind::statistics;
    s.statisticColumns = {gb("文件大小")};
    ReportTable sums = buildReportTable(s, list);
    // However the sum's width was reckoned, a cell too narrow draws it smaller, never cut.
    sums.columns[0].width /= 3;
    ASSERT_TRUE(writeReportPdf(dir.gbFolder() + "sum.pdf", sums, layoutPages(sums, s, false)));
    EXPECT_NE(pdfWords((dir.path() / "sum.pdf").string()).find("1481481468.00"), std::string::npos);

    // The count in a table of one narrow column.
    s.printColumns = {};
    s.sequenceColumn = true;
    s.totalRow = TotalRowKind::count;
    const ReportTable count = buildReportTable(s, makeList(12));
    ASSERT_TRUE(writeReportPdf(dir.gbFolder() + "count.pdf", count, layoutPages(count, s, false)));
    EXPECT_NE(pdfWords((dir.path() / "count.pdf").string()).find("合计共12条记录"), std::string::npos);
}

} // namespace
} // namespace qv::test
