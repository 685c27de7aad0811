/*
 * Builds one static table of every control on every panel, together with the program options, and
 * answers questions about it. Panel functions declare controls in order through TableBuilder,
 * which gives each stored control its INI section, key and field position. controlRules then adds
 * the cross-control rules (enabling, showing, previewing, focus, notes), and tables() indexes the
 * result once, on first use, by name, by rule input and by stored key. The public functions read
 * those indexes to enable, show and preview controls against a PanelState. setControlFromUser and
 * applyAssignment check and store typed values, and displayValue turns stored values back into
 * text.
 */
#include "settings/control_table.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <algorithm>
#include <cstdlib>
#include <map>

namespace qv {
namespace {

using Items = std::initializer_list<const char*>;

// Item lists shared by the convert panel and the tag panel's conversion combos; a combo stores the
// position of its chosen item, so the order of these items fixes the meaning of stored indexes.
const Items numeralItems = {"不转换数字", "数字到常规简体模式", "数字到常规繁体模式", "数字到金额简体模式",
                            "数字到金额繁体模式"};
const Items letterCaseItems = {"不转换字母", "字母到大写", "字母到小写"};
const Items scriptItems = {"不转换繁简", "简体到繁体", "繁体到简体"};
const Items widthItems = {"不转换全半角", "半角到全角", "全角到半角"};
const Items codeItems = {"不转换内码",        "ANSI转UNICODE", "ANSI转UNICODE网络", "ANSI转UTF8",
                         "ANSI转USC2",        "USC2转ANSI",    "UNICODE转ANSI",     "UNICODE网路转ANSI",
                         "UNICODE转UTF8",     "UTF8转ANSI",    "UTF8转UNICODE",
                         "修复乱码"};

// Declares the controls in stored order: each control added after key() takes the next field of
// that key, so the field positions follow the order of the calls.
class TableBuilder {
public:
    // Keeps a reference to the caller's vector and appends to it; the vector must outlive the
    // builder and must not reallocate while references returned by the adders are still in use.
    explicit TableBuilder(std::vector<ControlInfo>& out) : m_out(out) {}

    // Sets the panel and its INI section from panelTraits; the current key and field counter carry
    // over until key(), singleKey() or unstored() is called.
    void panel(int index) {
        m_panel = index;
        m_section = panelTraits(index).section;
    }
    // Starts a multi-field key: the next control stored gets field 0, the one after it field 1,
    // and so on.
    void key(const char* key) {
        m_key = key;
        m_field = 0;
        m_single = false;
    }
    // Every control added under a single key is stored whole (field -1); m_field is left as it is,
    // and the next key() call resets it.
    void singleKey(const char* key) {
        m_key = key;
        m_single = true;
    }
    // Controls added after this are not stored.
    void unstored() { m_key.clear(); }

    // Boxes store "1" or "0" as text; the default is one of these.
    ControlInfo& check(const char* name, const char* caption, bool on = false) {
        return add(ControlKind::check, name, caption, on ? "1" : "0");
    }
    ControlInfo& radio(const char* name, const char* group, const char* caption, bool on = false) {
        ControlInfo& c = add(ControlKind::radio, name, caption, on ? "1" : "0");
        c.group = group;
        return c;
    }
    // The default value is the item index written as decimal text, and the items are copied in
    // order, so item i is the one stored as "i".
    ControlInfo& combo(const char* name, const char* caption, Items items, int index = 0) {
        ControlInfo& c = add(ControlKind::combo, name, caption, std::to_string(index));
        for (const char* item : items)
            c.items.emplace_back(item);
        return c;
    }
    ControlInfo& edit(const char* name, const char* caption, std::string value = {}) {
        return add(ControlKind::edit, name, caption, std::move(value));
    }
    // An edit box marked integerInput, so setControlFromUser rejects non-integer text; an empty
    // value is still accepted.
    ControlInfo& number(const char* name, const char* caption, const char* value = "") {
        ControlInfo& c = add(ControlKind::edit, name, caption, value);
        c.integerInput = true;
        return c;
    }
    // Dates get an empty default here; controlDefault replaces it with today's date each time it
    // is asked.
    ControlInfo& date(const char* name, const char* caption = "") { return add(ControlKind::date, name, caption, {}); }
    ControlInfo& lines(const char* name, const char* caption) { return add(ControlKind::lineList, name, caption, {}); }

private:
    // Fills ini only while a key is set, so controls after unstored() keep an empty section and
    // tables() leaves them out of panelKeys. The returned reference points into m_out and is only
    // valid until the vector grows.
    ControlInfo& add(ControlKind kind, const char* name, const char* caption, std::string value) {
        ControlInfo c;
        c.panel = m_panel;
        c.name = name;
        c.kind = kind;
        c.caption = caption;
        c.defaultValue = std::move(value);
        if (!m_key.empty()) {
            c.ini.section = m_section;
            c.ini.key = m_key;
            c.ini.field = m_single ? -1 : m_field++;
        }
        m_out.push_back(std::move(c));
        return m_out.back();
    }

    std::vector<ControlInfo>& m_out;
    int m_panel = 0;
    std::string m_section, m_key;
    int m_field = 0;
    bool m_single = false;
};

// Engine text of an on-disk path that Qt reports.
std::string gbPathOf(const QString& path) { return diskToGb(QFile::encodeName(path).toStdString()); }

// The home folder in engine text, always ending with a slash; optionDefault uses it for defaults
// written as "~".
std::string homeFolder() { return withTrailingSlash(gbPathOf(QDir::homePath())); }

// Falls back to "<home>/Desktop" when Qt reports no desktop location.
std::string desktopFolder() {
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        desktop = QDir::homePath() + QStringLiteral("/Desktop");
    return gbPathOf(desktop);
}

// The three scope radio boxes "文件名", "仅主名", "仅扩展名" of a name panel.
void scopeRadios(TableBuilder& b, const char* group, const char* whole, const char* base, const char* ext) {
    // The whole-name radio is on by default, so each scope group starts with exactly one choice
    // selected.
    b.radio(whole, group, "文件名", true);
    b.radio(base, group, "仅主名");
    b.radio(ext, group, "仅扩展名");
}

// Under key "按属性" the fields run 0 for "选择框按属性" through 7 for "选择框按属性取反"; the master switch is
// stored alone under "允许过滤".
void filterPanel(TableBuilder& b) {
    b.panel(panelFilter);
    b.singleKey("允许过滤");
    b.check("选择框允许过滤", "在输入文件时应用以下规则过滤文件(否则直接输入全部文件)");
    b.key("按属性");
    b.check("选择框按属性", "按属性 >>>");
    b.check("选择框按属性只读", "1.只读");
    b.check("选择框按属性隐藏", "2.隐藏");
    b.check("选择框按属性系统", "4.系统");
    b.check("选择框按属性目录", "16.目录");
    b.check("选择框按属性存档", "32.存档");
    b.check("选择框包含属性", "包含属性");
    b.check("选择框按属性取反", "取反");
    b.key("按日期");
    b.check("选择框按日期", "按日期 >>>");
    // An empty caption is allowed; it gives the combo no caption text.
    b.combo("组合框按日期时间类型", "", {"创建时间", "访问时间", "修改时间"});
    b.date("日期框按日期数据");
    b.combo("组合框按日期方向", "", {"之前", "今天", "之后"});
    b.check("选择框按日期取反", "取反");
    b.key("按大小");
    b.check("选择框按大小", "按大小 >>>");
    b.combo("组合框按大小方向", "", {"小于", "等于", "约等", "大于"});
    b.edit("编辑框按大小数值", "");
    // The unit combo defaults to index 1, the kilobyte item.
    b.combo("组合框按大小单位", "",
            {"字节(B)", "千字节(KB)", "兆字节(MB)", "吉字节(GB)", "太字节(TB)", "拍字节(PB)", "艾字节(EB)"}, 1);
    b.check("选择框按大小取反", "取反");
    b.key("按通配");
    b.check("选择框按通配", "按通配 >>>   ");
    b.edit("编辑框按通配元文本", "");
    b.check("选择框按通配区分大小写", "区分大小写");
    b.check("选择框按通配模糊匹配", "模糊匹配");
    b.check("选择框按通配取反", "取反");
    b.key("按正则");
    b.check("选择框按正则", "按正则 >>>   正则元文本：");
    b.edit("编辑框按正则元文本", "");
    b.check("选择框按正则忽略大小写", "忽略大小写");
    b.check("选择框按正则精确匹配", "精确匹配");
    b.check("选择框按正则取反", "取反");
    b.key("按乱码");
    b.check("选择框按乱码", "按乱码 >>>");
    b.check("选择框按乱码取反", "取反");
    b.key("拖放控制");
    b.check("选择框拖放_忽略目录", "忽略目录");
    b.check("选择框拖放_遍历子目录", "遍历子目录");
    b.check("选择框拖放_忽略首层目录", "忽略首层目录");
    b.check("选择框拖放_忽略文件", "忽略文件");
    b.check("选择框拖放_应用到目录树输入", "应用到目录树输入");
}

// Each of the three keys here restarts field numbering at 0, so inserting a control shifts the
// stored position of every later control under the same key.
void numberingPanel(TableBuilder& b) {
    b.panel(panelNumbering);
    b.key("主名部分");
    b.radio("单选框前缀不变", "主名方式", "主名保持不变", true);
    b.radio("单选框原前缀递增", "主名方式", "在原主名的基础上递增重命名");
    b.radio("单选框新前缀递增", "主名方式", "在新主名的基础上递增重命名");
    b.radio("单选框前缀统一", "主名方式", "重新指定主名：");
    // The adders return the new ControlInfo by reference, so flags such as metaInput can be set in
    // the same statement.
    b.edit("编辑框新前缀", "").metaInput = true;
    b.key("扩展名部分");
    b.radio("单选框后缀不变", "扩展名方式", "扩展名保持不变", true);
    b.radio("单选框原后缀递增", "扩展名方式", "在原扩展名的基础上递增重命名");
    b.radio("单选框新后缀递增", "扩展名方式", "在新扩展名的基础上递增重命名");
    b.radio("单选框后缀统一", "扩展名方式", "重新指定扩展名：");
    b.edit("编辑框新后缀", "").metaInput = true;
    b.key("递增部分");
    b.check("选择框递增左边", "左边递增（否则右边）", true);
    b.check("选择框递增大写", "递增文本到大写（否则小写）");
    b.check("选择框数字到金额", "数字大写时到金额（否则常规）");
    b.check("选择框文件夹内独立", "文件夹内递增独立");
    b.check("选择框递增字母", "递增字母(否则数字)");
    b.check("选择框数位相等", "若数字递增则强制位数相等");
    b.check("选择框数字到繁体", "数字大写时到繁体(否则简体)");
    // Default text "、" is the joiner placed next to the counter.
    b.edit("编辑框附加的文本", "额外附加的文本：", "、").metaInput = true;
    b.check("选择框附加于左边", "附加于左边");
    b.number("编辑框数字起始值", "开始值：", "1");
    b.number("编辑框数字间隔值", "增加值：", "1");
    // A plain edit rather than number(), so this box is not checked as an integer when set from
    // the command line.
    b.edit("编辑框数字位数", "零位数：", "1");
}

// Both panels use key "全部", but each panel has its own section from panelTraits, so their field
// numbering does not collide.
void replaceAndDeletePanels(TableBuilder& b) {
    b.panel(panelReplace);
    b.key("全部");
    scopeRadios(b, "替换范围", "单选框替换文件名", "单选框替换主名", "单选框替换扩展名");
    b.edit("编辑框替换源", "将其中的");
    b.edit("编辑框替换标", "替换为").metaInput = true;
    b.check("选择框替换区分大小写", "区分大小写   替换次数(小1替换全部)：");
    // A number box with an empty default; an empty value is accepted as well as an integer.
    b.number("编辑框替换次数", "");

    b.panel(panelDelete);
    b.key("全部");
    scopeRadios(b, "删除范围", "单选框删除文件名", "单选框删除主名", "单选框删除扩展名");
    b.radio("单选框删除目标字符串", "删除目标", "字符串", true);
    b.radio("单选框删除目标位置", "删除目标", "特定位置");
    b.edit("编辑框删除源", "");
    b.combo("组合框删除方向", "", {"左边字符串删除", "右边字符串删除", "两边字符串调转"});
    b.check("选择框逆向寻找", "逆向寻找目标");
    b.check("选择框保留目标字符串", "保留字符串");
    b.check("选择框目标字符串区分大小写", "字符串区分大小写");
    b.check("选择框目标位置按字节", "位置按字节(默认按字符)");
    b.edit("编辑框代替文本", "删除部分代替为：");
}

// Five conversion combos follow the scope radios, each defaulting to index 0, the "no conversion"
// item.
void convertPanel(TableBuilder& b) {
    b.panel(panelConvert);
    b.key("全部");
    scopeRadios(b, "转换范围", "单选框转换文件名", "单选框转换主名", "单选框转换扩展名");
    b.combo("组合框数字到汉字", "", numeralItems);
    b.combo("组合框字母大小写", "", letterCaseItems);
    b.combo("组合框汉字大小写", "", scriptItems);
    b.combo("组合框全半角转换", "", widthItems);
    b.combo("组合框内码转换", "", codeItems);
    b.edit("编辑框头连接符", "头：");
    b.edit("编辑框尾连接符", "尾：");
    // A key of its own, so the fields of 全部 keep their places in existing files.
    b.singleKey("外部文件系统");
    b.check("选择框适配外部文件系统", "名称适合U盘和Windows（FAT、exFAT、NTFS）");
}

void clearAndInsertPanels(TableBuilder& b) {
    b.panel(panelClear);
    b.key("全部");
    scopeRadios(b, "清除范围", "单选框清除文件名", "单选框清除主名", "单选框清除扩展名");
    b.check("选择框清除半角字符", "清除半角字符");
    b.check("选择框清除全角字符", "清除全角字符");
    b.check("选择框清除半角字母", "清除半角字母");
    b.check("选择框清除全角字母", "清除全角字母");
    b.check("选择框清除半角数字", "清除半角数字");
    b.check("选择框清除全角数字", "清除全角数字");
    b.check("选择框清除半角符号", "清除半角符号");
    b.check("选择框清除全角符号", "清除全角符号");
    b.check("选择框清除小写字母", "清除小写字母");
    b.check("选择框清除大写字母", "清除大写字母");

    b.panel(panelInsert);
    b.key("全部");
    scopeRadios(b, "插入范围", "单选框插入文件名", "单选框插入主名", "单选框插入扩展名");
    b.combo("组合框插入方向", "", {"从左边算起", "从右边算起"});
    b.number("编辑框插入位置", "在第");
    b.combo("组合框按字符", "", {"个字符处插入", "位字节处插入"});
    b.edit("编辑框插入字符", "").metaInput = true;
    b.check("选择框越位不插", "越位则不插入");
}

// The attribute boxes are declared from 32 down to 1, and that order is their stored field order
// under "全部".
void attributeAndTimePanels(TableBuilder& b) {
    b.panel(panelAttributes);
    b.key("全部");
    b.check("选择框属性存档", "32.存档");
    b.check("选择框属性目录", "16.目录");
    b.check("选择框属性系统", "4.系统");
    b.check("选择框属性隐藏", "2.隐藏");
    b.check("选择框属性只读", "1.只读");

    // Each of the three times contributes seven consecutive fields (box, date, hour, minute,
    // second, millisecond, keep-date box), in the order creation, access, modify.
    b.panel(panelTimes);
    b.key("全部");
    for (const std::string kind : {"创建", "访问", "修改"}) {
        const std::string t = kind + "时间";
        // The composed names live only for this statement; the pointer only has to stay valid
        // during the call, because add copies it into the ControlInfo's text fields.
        b.check(("选择框修改" + t).c_str(), ("修改" + t).c_str());
        b.date(("日期框" + t + "_日期").c_str());
        b.number(("编辑框" + t + "_小时").c_str(), "");
        b.number(("编辑框" + t + "_分钟").c_str(), "");
        b.number(("编辑框" + t + "_秒").c_str(), "");
        b.number(("编辑框" + t + "_毫秒").c_str(), "");
        b.check(("选择框" + t + "_不改日期").c_str(), "不修改日期");
    }
}

// Defaults: version 2 is on and the operation is reading; the copy-mode group starts with nothing
// selected.
void tagPanel(TableBuilder& b) {
    b.panel(panelTags);
    b.key("全部");
    b.radio("单选框版本1", "标签版本", "MP3_ID3v1");
    b.radio("单选框版本2", "标签版本", "MP3_ID3v2", true);
    b.radio("单选框标签读出", "标签操作", "标签读出", true);
    b.radio("单选框标签写入", "标签操作", "标签写入");
    b.radio("单选框标签转换", "标签操作", "标签转换");
    b.radio("单选框标签复制", "标签操作", "标签复制");
    b.edit("编辑框标签读出表达式", "标签表达式：").metaInput = true;
    b.check("选择框交换标签版本", "版本间动态智能互补");
    // Captions for slots 1 to 13, read at index slot - 1.
    static const char* const slotCaptions[13] = {"歌名：", "演唱：", "原创：", "作曲：", "专辑：", "年代：", "注释：",
                                                 "歌词：", "音轨：", "流派：", "链接：", "版权：", "编码："};
    // Each slot adds a box and then its edit, so in stored order the boxes and edits alternate.
    for (int slot = 1; slot <= 13; ++slot) {
        const std::string n = std::to_string(slot);
        b.check(("选择框标签" + n).c_str(), slotCaptions[slot - 1]);
        b.edit(("编辑框标签" + n).c_str(), "").metaInput = true;
    }
    b.combo("组合框数字到汉字1", "", numeralItems);
    b.combo("组合框字母大小写1", "", letterCaseItems);
    b.combo("组合框汉字大小写1", "", scriptItems);
    b.combo("组合框全半角转换1", "", widthItems);
    b.combo("组合框内码转换1", "", codeItems);
    b.edit("编辑框头连接符1", "头：");
    b.edit("编辑框尾连接符1", "尾：");
    // No copy mode is selected by design; that counts as the complement mode.
    b.radio("单选框版本1到版本2", "标签复制方式", "ID3v1复制到ID3v2");
    b.radio("单选框版本2到版本1", "标签复制方式", "ID3v2复制到ID3v1");
    b.radio("单选框交换标签", "标签复制方式", "ID3v1和ID3v2标签交换");
    b.radio("单选框互补标签", "标签复制方式", "ID3v1和ID3v2标签互补");
}

// The pinyin case group defaults to "字首大写"; the separator defaults to a single space.
void pinyinExtractRegexPanels(TableBuilder& b) {
    b.panel(panelPinyin);
    b.key("全部");
    scopeRadios(b, "拼音范围", "单选框拼音文件名", "单选框拼音主名", "单选框拼音扩展名");
    b.radio("单选框拼音全部大写", "拼音大小写", "全部大写");
    b.radio("单选框拼音全部小写", "拼音大小写", "全部小写");
    b.radio("单选框拼音全首大写", "拼音大小写", "全首大写");
    b.radio("单选框拼音字首大写", "拼音大小写", "字首大写", true);
    b.check("选择框首拼模式", "首拼模式");
    b.edit("编辑框拼音间隔符", "拼音间隔符：", " ");
    // The reference is kept in a variable so two fields can be set on the same control.
    ControlInfo& expression = b.edit("编辑框拼音表达式", "拼音表达式：", "? - [主名]");
    expression.metaInput = true;
    expression.hint = "? 代表转换后的拼音结果，可配合元变量使用";

    b.panel(panelExtract);
    b.key("全部");
    b.radio("单选框提取网页标题", "提取来源", "以网页标题更改网页文件名");
    // Line-text extraction is the default source; an empty line number means the first line.
    b.radio("单选框提取行文本", "提取来源", "以第 N 行文本更改文本文件名", true);
    b.edit("编辑框提取行号", "行号(留空则首行)：");
    b.check("选择框空则取下一行", "若指定行空则取下一行");

    b.panel(panelRegex);
    b.key("全部");
    scopeRadios(b, "正则范围", "单选框正则文件名", "单选框正则主名", "单选框正则扩展名");
    b.edit("编辑框正则_匹配", "匹配：");
    b.edit("编辑框正则_替换", "替换：").metaInput = true;
    b.check("选择框正则_区分大小写", "区分大小写");
    b.check("选择框正则_全局匹配", "全局匹配");
}

// Path, append, split, create and meta-variable panels; each restarts its fields under its own
// "全部".
void taskPanels(TableBuilder& b) {
    b.panel(panelPath);
    b.key("全部");
    b.edit("编辑框目录路径", "指定新目录路径：", "[父目录]/[主名]").metaInput = true;
    b.combo("组合框目录操作", "然后", {"移动文件", "复制文件", "创建链接"});

    b.panel(panelAppend);
    b.key("全部");
    b.combo("组合框文本追加位置", "在        的",
            {"头部", "尾部", "指定行开头", "指定行结尾", "指定位置(字节)", "指定位置(字符)"});
    b.edit("编辑框追加文本位置", "");
    b.check("选择框清空内容", "仅清空内容");
    b.lines("编辑框追加的文本", "插入文本：").metaInput = true;

    b.panel(panelSplit);
    b.key("全部");
    b.combo("组合框分割类型", "分割类型：", {"相隔字节数", "相隔字符数", "标志字符串"});
    b.number("编辑框分割参数", "", "5000");
    b.edit("编辑框分割上限", "分割上限：");
    b.edit("编辑框分割路径", "保存路径：", "[目录]/[主名]/*.[主名].[扩展名]").metaInput = true;
    // The marker of "标志字符串" lives while the program runs and is never stored.
    b.unstored();
    // hasWidget false: the value exists in the table and in PanelState but has no widget of its
    // own.
    b.edit("分割标志字符串", "标志字符串").hasWidget = false;

    b.panel(panelCreate);
    b.key("全部");
    b.edit("编辑框路径符", "路径分割符(默认换行符)：");
    b.radio("单选框创建文件", "创建类型", "创建文件", true);
    b.radio("单选框创建目录", "创建类型", "创建目录");
    b.radio("单选框混合创建", "创建类型", "混合创建");
    b.check("选择框动态路径", "不，不要理会路径列表，按照右边的动态路径创建：");
    // The default is built when the table is built: the desktop path in engine text converted back
    // to UTF-8, because defaults are kept in UTF-8 and controlDefault converts them to engine
    // text.
    b.edit("编辑框动态路径", "", gbToUtf8(desktopFolder()) + "/*.文本文档.txt").hint = "* 代表递增";
    b.number("编辑框创建上限", "创建上限：", "50");
    // Edited through the button 按钮编辑路径列表 and the text input dialog.
    b.lines("路径列表", "编辑路径列表...").hasWidget = false;

    b.panel(panelMetaVariables);
    b.key("全部");
    b.check("选择框启用元变量", "启用元变量", true);
    b.edit("编辑框元变量测试", "输入试试：").metaInput = true;
}

// The list of steps itself is kept by the settings store beside this key (see panel_ini in
// settings_store.h); the box chooses the panel the next step copies.
void stepsPanel(TableBuilder& b) {
    // The default is index 1, "替换".
    b.panel(panelSteps);
    b.key("全部");
    b.combo("组合框组合步骤面板", "添加步骤：",
            {"递增", "替换", "删除", "转换", "清除", "插入", "属性", "时间", "标签", "拼音", "提取", "正则", "路径", "文本",
             "分割", "创建"},
            1);
}

// What enables, shows and previews the controls, and what their choices bring with them.
void controlRules(std::vector<ControlInfo>& controls) {
    // Linear lookup by name; an unknown name prints a message and aborts, so a misspelt name in
    // any rule stops the program on the first call to tables().
    const auto c = [&controls](const std::string& name) -> ControlInfo& {
        for (ControlInfo& info : controls)
            if (info.name == name)
                return info;
        std::fprintf(stderr, "control table: a rule names the unknown control %s\n", name.c_str());
        std::abort();
    };
    // The filter: the master switch, each rule's box, each rule's controls.
    const char* const master = "选择框允许过滤";
    // Each pair is a rule's own box and the controls it governs.
    const std::pair<const char*, std::vector<const char*>> filterRules[] = {
        {"选择框按属性",
         {"选择框按属性只读", "选择框按属性隐藏", "选择框按属性系统", "选择框按属性目录", "选择框按属性存档",
          "选择框包含属性", "选择框按属性取反"}},
        {"选择框按日期", {"组合框按日期时间类型", "日期框按日期数据", "组合框按日期方向", "选择框按日期取反"}},
        {"选择框按大小", {"组合框按大小方向", "编辑框按大小数值", "组合框按大小单位", "选择框按大小取反"}},
        {"选择框按通配", {"编辑框按通配元文本", "选择框按通配区分大小写", "选择框按通配模糊匹配", "选择框按通配取反"}},
        {"选择框按正则", {"编辑框按正则元文本", "选择框按正则忽略大小写", "选择框按正则精确匹配", "选择框按正则取反"}},
        {"选择框按乱码", {"选择框按乱码取反"}},
    };
    // A rule's box needs only the master switch, while its controls need both the master switch
    // and that box, because controlInEffect requires every entry of enabledBy to hold.
    for (const auto& [box, ruled] : filterRules) {
        c(box).enabledBy = {master};
        for (const char* name : ruled)
            c(name).enabledBy = {master, box};
    }
    // These four drag-and-drop boxes work only while "选择框拖放_遍历子目录" is on.
    for (const char* name : {"选择框拖放_忽略文件", "选择框拖放_忽略目录", "选择框拖放_忽略首层目录", "选择框拖放_应用到目录树输入"})
        c(name).enabledBy = {"选择框拖放_遍历子目录"};

    // The tag slots ID3v1 has no room for.
    for (const int slot : {3, 4, 8, 11, 12, 13})
        for (const char* prefix : {"选择框标签", "编辑框标签"})
            c(prefix + std::to_string(slot)).enabledBy = {"!单选框版本1"};

    // The joiners of code conversion item 7 (转换 and the tag conversion).
    for (const std::string suffix : {"", "1"})
        for (const char* joiner : {"编辑框头连接符", "编辑框尾连接符"}) {
            // The joiners of both panels are keyed to their own combo through the same suffix:
            // "编辑框头连接符1" goes with "组合框内码转换1".
            ControlInfo& j = c(joiner + suffix);
            j.shownBy = "组合框内码转换" + suffix;
            // Shown only at index 7 of codeItems, the item "UNICODE网路转ANSI".
            j.shownAt = 7;
        }

    // Choices that change what the panel does rather than its result do not preview.
    // Choosing the panel of the next step changes no result either.
    for (const char* name : {"单选框删除目标字符串", "单选框删除目标位置", "单选框标签读出", "单选框标签写入",
                             "单选框标签转换", "单选框标签复制", "单选框拼音文件名", "组合框组合步骤面板"})
        c(name).startsPreview = false;
    // An expression previews once both of its halves are there.
    for (const char* name : {"编辑框正则_匹配", "编辑框正则_替换", "选择框正则_区分大小写", "选择框正则_全局匹配"})
        c(name).previewNeeds = {"编辑框正则_匹配", "编辑框正则_替换"};
    // A time's boxes preview while that time is to be changed.
    for (ControlInfo& info : controls)
        for (const std::string kind : {"创建时间", "访问时间", "修改时间"})
            if (info.panel == panelTimes && info.name.find(kind) != std::string::npos && info.name != "选择框修改" + kind)
                info.previewNeeds = {"选择框修改" + kind};

    // Where a choice takes the focus, what it comes with.
    c("单选框新前缀递增").focusOnSelect = c("单选框前缀统一").focusOnSelect = "编辑框新前缀";
    // Chained assignment: both radios focus the same edit box when selected.
    c("单选框新后缀递增").focusOnSelect = c("单选框后缀统一").focusOnSelect = "编辑框新后缀";
    // noteTitle and note are attached to the uniform-prefix radio and the version-swap box only.
    ControlInfo& prefix = c("单选框前缀统一");
    prefix.noteTitle = "Vextal小贴士";
    prefix.note = "允许使用元变量来完全定义主名。另外，【*】符号为递增标志，允许与元变量配合使用。扩展名也同样！";
    ControlInfo& swap = c("选择框交换标签版本");
    swap.noteTitle = "Vextal小贴士";
    swap.note = "当ID3v1中不存在某标签信息时读取ID3v2的对应标签信息代替,反过来也一样。\r\n\r\n如：假若选择的是ID3v1"
                "模式，当ID3v1里的【歌曲名】标签信息不存在时，就用ID3v2里的【歌曲名】标签信息来代替。";
    // A position to delete at is a whole number.
    c("编辑框删除源").integerWhen = "单选框删除目标位置";
    // These four radios also name the page control "选择夹标签".
    for (const char* name : {"单选框标签读出", "单选框标签写入", "单选框标签转换", "单选框标签复制"})
        c(name).pageControl = "选择夹标签";
}

// The names a control's rules read (a leading "!" taken off).
std::vector<std::string> ruleInputs(const ControlInfo& info) {
    // Collects every control name this control's rules read. The ruledBy index is built from it,
    // so a control added to enabledBy, previewNeeds, shownBy or integerWhen is indexed without
    // further changes here.
    std::vector<std::string> out;
    for (const std::string& n : info.enabledBy)
        out.push_back(n.starts_with('!') ? n.substr(1) : n);
    out.insert(out.end(), info.previewNeeds.begin(), info.previewNeeds.end());
    for (const std::string* n : {&info.shownBy, &info.integerWhen})
        if (!n->empty())
            out.push_back(*n);
    return out;
}

// byName and ruledBy use std::less<> so they can be searched with a string_view without building a
// std::string; their pointers point into controls, which never changes once built.
struct Tables {
    std::vector<ControlInfo> controls;
    std::map<std::string, const ControlInfo*, std::less<>> byName;
    std::map<std::string, std::vector<const ControlInfo*>, std::less<>> ruledBy;
    std::vector<PanelKey> keys[kPanelCount];
    std::string sections[kPanelCount];
};

// Built once on first call and shared afterwards; the controls are declared first, then
// controlRules runs, then the indexes are built, so the indexes see the final rules.
const Tables& tables() {
    static const Tables t = [] {
        Tables init;
        init.controls.reserve(400); // keeps the references the builder hands out valid
        TableBuilder b(init.controls);
        filterPanel(b);
        numberingPanel(b);
        replaceAndDeletePanels(b);
        convertPanel(b);
        clearAndInsertPanels(b);
        attributeAndTimePanels(b);
        tagPanel(b);
        pinyinExtractRegexPanels(b);
        taskPanels(b);
        stepsPanel(b);
        // Runs after every panel is declared, because each rule looks up controls by name.
        controlRules(init.controls);
        // One pass fills all indexes; the pointers are taken from init.controls, which is moved
        // into the static, so they rely on the moved vector keeping its buffer.
        for (const ControlInfo& c : init.controls) {
            init.byName.emplace(c.name, &c);
            for (const std::string& input : ruleInputs(c))
                init.ruledBy[input].push_back(&c);
            if (c.ini.section.empty())
                continue;
            init.sections[c.panel] = c.ini.section;
            auto& keys = init.keys[c.panel];
            // Consecutive controls with the same key form one PanelKey, with the fields kept in
            // declaration order; a key name reused later on the same panel, after a different key,
            // would start a second entry.
            if (keys.empty() || keys.back().key != c.ini.key)
                keys.push_back(PanelKey{c.panel, c.ini.section, c.ini.key, c.ini.field < 0, {}});
            keys.back().fields.push_back(&c);
        }
        return init;
    }();
    return t;
}

// Today's local date as date text; localtime_r is the POSIX reentrant form.
std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CalendarTime t;
    t.year = static_cast<uint16_t>(local.tm_year + 1900);
    t.month = static_cast<uint16_t>(local.tm_mon + 1);
    t.day = static_cast<uint16_t>(local.tm_mday);
    return dateText(t);
}

// Lowercases only ASCII letters in the text, so the words must be given in lowercase: "TRUE"
// matches "true", and "真" must match exactly.
bool equalsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    const std::string lower = asciiLower(text);
    for (std::string_view w : words)
        if (lower == w)
            return true;
    return false;
}

// Whole numbers as the user may type them: optional sign, digits.
bool isInteger(std::string_view text) {
    // An optional single sign followed by at least one digit: "", "-" and "12a" fail, while "+5"
    // and "-07" pass.
    size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// Wraps the text in curly quotes through the translation layer, so the quote style can follow the
// language.
std::string inQuotes(std::string_view text) { return trUtf8("“%1”", {std::string(text)}); }

} // namespace

// Every control in declaration order, panel by panel.
const std::vector<ControlInfo>& controlTable() { return tables().controls; }

// Returns nullptr for a name not in the table.
const ControlInfo* findControl(std::string_view name) {
    const auto& byName = tables().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// A linear scan, so the result follows declaration order, which is the order radioIndex counts in.
std::vector<const ControlInfo*> panelControls(int panel) {
    std::vector<const ControlInfo*> out;
    for (const ControlInfo& c : controlTable())
        if (c.panel == panel)
            out.push_back(&c);
    return out;
}

// An out-of-range panel gets a static empty list instead of an indexing error.
const std::vector<PanelKey>& panelKeys(int panel) {
    static const std::vector<PanelKey> none;
    return panel >= 0 && panel < kPanelCount ? tables().keys[panel] : none;
}

// Empty for a panel out of range or one with no stored controls.
const std::string& panelSection(int panel) {
    static const std::string none;
    return panel >= 0 && panel < kPanelCount ? tables().sections[panel] : none;
}

// The other radios of the same group on the same panel, without the radio itself; a non-radio
// control gets an empty list.
std::vector<const ControlInfo*> radioGroup(const ControlInfo& radio) {
    std::vector<const ControlInfo*> out;
    if (radio.kind != ControlKind::radio)
        return out;
    for (const ControlInfo* c : panelControls(radio.panel))
        if (c->kind == ControlKind::radio && c->group == radio.group && c != &radio)
            out.push_back(c);
    return out;
}

// The radio's position within its group in declaration order: "单选框标签写入" is 1 in group "标签操作".
// Returns -1 if the control is not found on its panel.
int radioIndex(const ControlInfo& radio) {
    int index = 0;
    for (const ControlInfo* c : panelControls(radio.panel)) {
        if (c == &radio)
            return index;
        if (c->kind == ControlKind::radio && c->group == radio.group)
            ++index;
    }
    return -1;
}

namespace {
// A rule's condition on one control: on for boxes ("!": off), filled in for edit boxes.
bool holds(const std::string& condition, const PanelState& state) {
    // A name starting with "!" holds while that control's flag is off. Otherwise an edit box holds
    // when it is filled in, any other kind when its flag is on, and an unknown name never holds.
    if (condition.starts_with('!'))
        return !state.flag(condition.substr(1));
    const ControlInfo* c = findControl(condition);
    return c && (c->kind == ControlKind::edit ? !state.text(condition).empty() : state.flag(condition));
}
} // namespace

// True when every enabledBy condition holds; a control with no conditions is always in effect.
bool controlInEffect(const ControlInfo& control, const PanelState& state) {
    return std::all_of(control.enabledBy.begin(), control.enabledBy.end(),
                       [&](const std::string& n) { return holds(n, state); });
}

// A control with no shownBy is always shown; otherwise the named combo's index must equal shownAt.
bool controlShown(const ControlInfo& control, const PanelState& state) {
    return control.shownBy.empty() || state.index(control.shownBy) == control.shownAt;
}

// Three checks in turn: the panel must preview automatically and the control must allow it; a
// radio counts only when it turned on; and every previewNeeds condition must hold.
bool changeStartsPreview(const ControlInfo& control, const PanelState& state) {
    if (!panelTraits(control.panel).autoPreviews || !control.startsPreview)
        return false;
    // A radio box reports twice (one off, one on); only the box that came on counts.
    if (control.kind == ControlKind::radio && !state.flag(control.name))
        return false;
    return std::all_of(control.previewNeeds.begin(), control.previewNeeds.end(),
                       [&](const std::string& n) { return holds(n, state); });
}

// Either always integer, or integer while the named box is on: "编辑框删除源" takes integers only while
// "单选框删除目标位置" is on.
bool takesIntegers(const ControlInfo& control, const PanelState& state) {
    return control.integerInput || (!control.integerWhen.empty() && state.flag(control.integerWhen));
}

// Gives only the first reason found, checked in this order: a control of another running panel,
// then the first enabledBy condition that fails, then being hidden by its combo. An empty string
// means none of these apply.
std::string noEffectReason(const ControlInfo& control, int panel, const PanelState& state) {
    const PanelTraits& own = panelTraits(control.panel);
    if (control.panel != panel && own.runs())
        return trUtf8("它属于面板%1，而这次运行用的是%2", {inQuotes(own.caption), inQuotes(panelTraits(panel).caption)});
    for (const std::string& n : control.enabledBy)
        if (!holds(n, state))
            return n.starts_with('!') ? trUtf8("%1开着时它不起作用", {inQuotes(n.substr(1))})
                                      : trUtf8("%1关着时它不起作用", {inQuotes(n)});
    if (!controlShown(control, state))
        return trUtf8("除非%1为 %2，否则它不起作用", {inQuotes(control.shownBy), std::to_string(control.shownAt)});
    return {};
}

// Controls whose rules read the given name, or a static empty list.
const std::vector<const ControlInfo*>& controlsRuledBy(std::string_view name) {
    static const std::vector<const ControlInfo*> none;
    const auto it = tables().ruledBy.find(name);
    return it == tables().ruledBy.end() ? none : it->second;
}

const char* controlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::check:
        return "check";
    case ControlKind::radio:
        return "radio";
    case ControlKind::combo:
        return "combo";
    case ControlKind::edit:
        return "edit";
    case ControlKind::date:
        return "date";
    case ControlKind::lineList:
        return "lines";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

// Defaults are kept as UTF-8 and returned in engine text; a date default is read from the clock at
// each call.
std::string controlDefault(const ControlInfo& control) {
    if (control.kind == ControlKind::date)
        return todayText();
    return utf8ToGb(control.defaultValue);
}

// Covers every panel's controls in a single state.
PanelState defaultPanelState() {
    PanelState state;
    for (const ControlInfo& c : controlTable())
        state.set(c.name, controlDefault(c));
    return state;
}

// Resets only the controls of one panel and leaves the rest of the state alone.
void applyPanelDefaults(int panel, PanelState& state) {
    for (const ControlInfo* c : panelControls(panel))
        state.set(c->name, controlDefault(*c));
}

// Turning a radio on first turns off the others in its group, keeping at most one on; turning a
// radio off changes nothing else.
void setControl(PanelState& state, const ControlInfo& control, std::string gbValue) {
    if (control.kind == ControlKind::radio && gbValue == "1")
        for (const ControlInfo* other : radioGroup(control))
            state.setFlag(other->name, false);
    state.set(control.name, std::move(gbValue));
}

// The value is checked as raw UTF-8 bytes, which is enough for the ASCII syntax of numbers, dates
// and booleans; edit and line text is converted to engine text before it is stored.
std::string setControlFromUser(PanelState& state, std::string_view name, Utf8View typed) {
    const std::string_view value = typed.bytes(); // for the ASCII syntax of numbers, dates, booleans
    const ControlInfo* c = findControl(name);
    if (!c)
        return trUtf8("未知的控件%1（用 --list-controls 列出全部控件）", {inQuotes(name)});
    const std::string where = trUtf8("控件%1", {inQuotes(c->name)});
    switch (c->kind) {
    case ControlKind::check:
    case ControlKind::radio:
        // Radios accept the same words as boxes; setting a radio to true goes through setControl
        // and clears the rest of its group.
        if (equalsAny(value, {"真", "true", "1"})) {
            setControl(state, *c, "1");
            return {};
        }
        if (equalsAny(value, {"假", "false", "0"})) {
            setControl(state, *c, "0");
            return {};
        }
        return trUtf8("%1只接受 真/假、true/false 或 1/0，而不是%2", {where, inQuotes(value)});
    case ControlKind::combo: {
        const int count = static_cast<int>(c->items.size());
        for (int i = 0; i < count; ++i)
            if (c->items[i] == value) {
                setControl(state, *c, std::to_string(i));
                return {};
            }
        // An exact item text match is tried first. An index must be unsigned and at most nine
        // characters long, so the parsed value stays well within int before the range check; "-1"
        // passes isInteger but fails index >= 0.
        if (isInteger(value) && value[0] != '+' && value.size() <= 9) {
            const long long index = integerValue(value);
            if (index >= 0 && index < count) {
                setControl(state, *c, std::to_string(index));
                return {};
            }
        }
        // The error lists every choice as "index item", for example "0 不转换内码，1 ANSI转UNICODE".
        std::string items;
        for (int i = 0; i < count; ++i)
            items += (i ? "，" : "") + std::to_string(i) + " " + c->items[i];
        return trUtf8("%1的序号须在 0 到 %2 之间，而不是%3（%4）",
                      {where, std::to_string(count - 1), inQuotes(value), items});
    }
    case ControlKind::date: {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        char tail = 0;
        const std::string text(value);
        // %c catches anything after the seconds, which makes n 7 and rejects the text.
        const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
        // A date alone must be exactly ten characters, which forces "YYYY-MM-DD"; with a time, six
        // fields suffice, so "2024-01-05 1:2:3" is accepted. The sign checks are needed because %d
        // accepts "-".
        const bool shapeOk = (n == 3 && text.size() == 10) || n == 6;
        if (!shapeOk || !isValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
            return trUtf8("%1的日期须写成 YYYY-MM-DD 或 YYYY-MM-DD HH:MM:SS，而不是%2", {where, inQuotes(value)});
        // Dates are stored through setDate from the parsed text, not through setControl.
        state.setDate(c->name, parseDateText(text));
        return {};
    }
    case ControlKind::edit:
        // Single-line edits refuse CR or LF anywhere in the value.
        if (value.find_first_of("\r\n") != std::string_view::npos)
            return trUtf8("%1是单行编辑框，不能含有换行", {where});
        if (c->integerInput && !value.empty() && !isInteger(value))
            return trUtf8("%1只接受整数，而不是%2", {where, inQuotes(value)});
        // The integer check above reads only integerInput, so boxes with integerWhen are stored
        // without it.
        setControl(state, *c, toEngineText(typed));
        return {};
    case ControlKind::lineList: {
        // Lines typed on a terminal end with LF; the boxes hold CR LF.
        const std::string text = toEngineText(typed);
        // Converts CR LF to LF first and then every LF to CR LF, so mixed input ends with CR LF
        // throughout: "a\r\nb\nc" becomes "a\r\nb\r\nc" with no doubled CR.
        setControl(state, *c, replaceAll(replaceAll(text, "\r\n", "\n"), "\n", "\r\n"));
        return {};
    }
    }
    return {};
}

// Splits at the first "=", so the value may itself contain "=": "a=b=c" sets control "a" to "b=c".
std::string applyAssignment(PanelState& state, Utf8View assignment) {
    const std::string_view text = assignment.bytes();
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return trUtf8("设置须写成 控件名=值，而不是%1", {inQuotes(text)});
    // A leading "=" leaves an empty name, which findControl does not know, so the caller gets the
    // unknown-control message.
    return setControlFromUser(state, text.substr(0, eq), Utf8View(text.substr(eq + 1)));
}

// The reverse of setControlFromUser for showing values. Any box value other than "1" reads as
// false.
std::string displayValue(const ControlInfo& control, const std::string& gbValue) {
    switch (control.kind) {
    case ControlKind::check:
    case ControlKind::radio:
        return gbValue == "1" ? "真" : "假";
    case ControlKind::combo: {
        // A valid index is shown with its item, as "1 (字母到大写)"; anything else is shown as stored.
        const long long index = integerValue(gbValue);
        if (index >= 0 && index < static_cast<long long>(control.items.size()))
            return std::to_string(index) + " (" + control.items[index] + ")";
        return gbToUtf8(gbValue);
    }
    case ControlKind::lineList:
        return gbToUtf8(replaceAll(gbValue, "\r\n", "\n"));
    case ControlKind::edit:
    case ControlKind::date:
        break;
    }
    return gbToUtf8(gbValue);
}

// Each entry gives section, key, kind, default and caption, with an optional trailing flag on
// some. A default of "~" stands for the home folder, and the others are UTF-8 text converted by
// optionDefault.
const std::vector<ProgramOption>& programOptions() {
    using K = OptionKind;
    static const std::vector<ProgramOption> options = {
        {"窗口尺寸", "矩形", K::text, "", "主窗口位置和大小（\"3\" 为最大化，否则 左,上,宽,高）"},
        {"目录树", "最后目录", K::text, "~", "目录树的当前目录"},
        {"状态条", "是否显示", K::boolean, "真", "&2、显示状态"},
        {"工具条", "是否显示", K::boolean, "真", "&1、显示工具"},
        {"保持前端", "是否保持", K::boolean, "真", "&3、位于前端"},
        {"背景音乐", "是否播放", K::boolean, "假", "&1、禁止播放（真 表示不播放）"},
        {"列宽调节", "自动调节", K::boolean, "真", "&1、自动调节"},
        {"即时预览", "图像预览", K::boolean, "真", "&1、预览图像文件"},
        {"即时预览", "音乐预览", K::boolean, "真", "&2、预览音乐文件"},
        {"即时预览", "文本预览", K::boolean, "真", "&3、预览文本文件"},
        {"即时预览", "列表预览", K::boolean, "真", "&4、自动更名预览"},
        {"程序操作", "关闭询问", K::boolean, "假", "&3、退出询问"},
        {"程序操作", "Esc退出", K::boolean, "假", "&5、Esc键退出"},
        {"关闭系统", "是否提示", K::boolean, "真", "&6、以上操作都不予询问（取反）"},
        {"检查更新", "自动检查", K::boolean, "真", "&4、启动时检查更新"},
        {"输入文件", "拖放前清空", K::boolean, "假", "&1、拖放列表前清空"},
        {"输入文件", "读入前清空", K::boolean, "真", "&2、读入列表前清空"},
        {"输入文件", "导入前清空", K::boolean, "真", "&3、导入列表前清空"},
        {"鼠标输入", "单击输入", K::boolean, "假", "&1、单击输入"},
        {"视图", "显示隐藏文件", K::boolean, "假", "显示隐藏文件（目录里以 \".\" 开头的项目）"},
        {"程序操作", "删除到回收站", K::boolean, "假", "删除到回收站（否则永久删除）"},
        {"目录树", "宽度", K::text, "", "目录树的宽度（像素，空为设计宽度）"},
        {"菜单风格", "配色方案", K::text, "1", "菜单配色方案（1 到 6）"},
        {"选择列", "文件预览", K::boolean, "真", "列表列 文件预览"},
        {"选择列", "文件大小", K::boolean, "真", "列表列 文件大小"},
        {"选择列", "文件类型", K::boolean, "真", "列表列 文件类型"},
        {"选择列", "文件属性", K::boolean, "假", "列表列 文件属性"},
        {"选择列", "创建日期", K::boolean, "假", "列表列 创建时间"},
        {"选择列", "访问日期", K::boolean, "假", "列表列 访问时间"},
        {"选择列", "修改日期", K::boolean, "假", "列表列 修改时间"},
        {"选择列", "所属目录", K::boolean, "假", "列表列 所属目录"},
        {"导出", "导出项目", K::text, "0", "导出的行：0 全部，1 选定，2 勾选", true},
        {"导出", "导出列", K::text, "完整路径", "导出的列：完整路径或列组合（#1 到 #9）", true},
        {"导出", "文件编码", K::text, "GBK", "导出文件的编码：GBK（CR LF 换行）或 UTF-8（LF 换行）", true},
        {"提取配置", "文本类型", K::text, "txt", "提取面板接受的文本文件类型（逗号分隔）", true},
        {"文本配置", "文本类型", K::text, "txt", "追加文本面板接受的文本文件类型（逗号分隔）", true},
        {"文件操作", "最后目录", K::text, "~", "移动、复制、链接最后选择的目标目录", true},
        {"检查更新", "发布页", K::text, "", "检查更新读取的发布页网址（空：构建时的默认网址）", true},
        {"检查更新", "下载页", K::text, "", "新版本提示链接的下载页网址（空：构建时的默认网址或发布页）", true},
        {"集成右键", "新建目录", K::text, "", "添加右键菜单时新建的目录（删除右键菜单时一并删除）", true},
        {"MP3标签", "UTF16文本", K::boolean, "假", "&0、ID3v2文本用UTF-16（写入标签时）"},
        {"撤销", "保留历史", K::boolean, "真", "保留更名历史（假：只保留当前列表的最后一次更名）"},
        {"撤销", "历史次数", K::text, "50", "更名历史至少保留的次数"},
        {"撤销", "历史天数", K::text, "30", "更名历史至少保留的天数"},
        {"界面", "语言", K::text, "", "界面语言：zh_CN 简体中文，zh_TW 繁體中文，en English，空为跟随系统（下次启动生效）"},
    };
    return options;
}

// Linear search by section and key; the first match is returned, or nullptr.
const ProgramOption* findOption(std::string_view section, std::string_view key) {
    for (const ProgramOption& o : programOptions())
        if (o.section == section && o.key == key)
            return &o;
    return nullptr;
}

// Only a default of exactly "~" becomes the home folder with a trailing slash; any other default
// is converted from UTF-8 to engine text.
std::string optionDefault(const ProgramOption& option) {
    if (option.defaultValue == "~")
        return homeFolder();
    return utf8ToGb(option.defaultValue);
}

} // namespace qv
