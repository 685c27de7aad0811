// How many common words the pinyin panel reads as people read them: prints the words it gets
// wrong and the count it gets right, plus the time of the first conversion (the table's load).
// Run it before and after a change of the pinyin table to compare.

#include "core/codec.h"
#include "engine/pinyin.h"

#include <chrono>
#include <cstdio>

using namespace qv;

namespace {

// Words with the reading a mainland reader gives them, chosen for characters with more than one
// reading; a few longer names show how runs split into words.
const struct {
    const char* word;
    const char* reading;
} kWords[] = {
    {"银行", "yin hang"},        {"行走", "xing zou"},          {"长城", "chang cheng"},
    {"长大", "zhang da"},        {"重庆", "chong qing"},        {"重要", "zhong yao"},
    {"音乐", "yin yue"},         {"快乐", "kuai le"},           {"地方", "di fang"},
    {"银行流水", "yin hang liu shui"}, {"重庆火锅", "chong qing huo guo"},
    {"行长", "hang zhang"},      {"成长", "cheng zhang"},       {"长度", "chang du"},
    {"校长", "xiao zhang"},      {"长江", "chang jiang"},       {"长沙", "chang sha"},
    {"长春", "chang chun"},      {"生长", "sheng zhang"},       {"土地", "tu di"},
    {"地图", "di tu"},           {"还是", "hai shi"},           {"还有", "hai you"},
    {"归还", "gui huan"},        {"还款", "huan kuan"},         {"传说", "chuan shuo"},
    {"传记", "zhuan ji"},        {"自传", "zi zhuan"},          {"睡觉", "shui jiao"},
    {"觉得", "jue de"},          {"感觉", "gan jue"},           {"参加", "can jia"},
    {"人参", "ren shen"},        {"重新", "chong xin"},         {"重复", "chong fu"},
    {"重量", "zhong liang"},     {"体重", "ti zhong"},          {"因为", "yin wei"},
    {"为了", "wei le"},          {"作为", "zuo wei"},           {"了解", "liao jie"},
    {"好人", "hao ren"},         {"爱好", "ai hao"},            {"朝代", "chao dai"},
    {"调查", "diao cha"},        {"空调", "kong tiao"},         {"单调", "dan diao"},
    {"厦门", "xia men"},         {"大厦", "da sha"},            {"便宜", "pian yi"},
    {"方便", "fang bian"},       {"和平", "he ping"},           {"处理", "chu li"},
    {"处长", "chu zhang"},       {"到处", "dao chu"},           {"教学", "jiao xue"},
    {"教书", "jiao shu"},        {"中国", "zhong guo"},         {"中奖", "zhong jiang"},
    {"乐器", "yue qi"},          {"乐队", "yue dui"},           {"会计", "kuai ji"},
    {"开会", "kai hui"},         {"角色", "jue se"},            {"三角", "san jiao"},
    {"数量", "shu liang"},       {"数学", "shu xue"},           {"着急", "zhao ji"},
    {"看着", "kan zhe"},         {"头发", "tou fa"},            {"理发", "li fa"},
    {"发展", "fa zhan"},         {"说服", "shuo fu"},           {"学校", "xue xiao"},
    {"校对", "jiao dui"},        {"行业", "hang ye"},           {"自行车", "zi xing che"},
    {"不行", "bu xing"},         {"奇怪", "qi guai"},           {"奇数", "ji shu"},
    {"曾经", "ceng jing"},       {"的确", "di que"},            {"目的", "mu di"},
    {"大夫", "dai fu"},          {"差不多", "cha bu duo"},      {"出差", "chu chai"},
    {"少年", "shao nian"},       {"多少", "duo shao"},          {"宿舍", "su she"},
    {"分数", "fen shu"},         {"假期", "jia qi"},            {"放假", "fang jia"},
    {"真假", "zhen jia"},        {"地球", "di qiu"},            {"北京", "bei jing"},
    {"上海", "shang hai"},       {"广州", "guang zhou"},        {"深圳", "shen zhen"},
    {"照片", "zhao pian"},       {"年度报告", "nian du bao gao"}, {"修订", "xiu ding"},
    {"简体中文", "jian ti zhong wen"}, {"文件名", "wen jian ming"}, {"你好世界", "ni hao shi jie"},
    {"音乐会", "yin yue hui"},   {"流行音乐", "liu xing yin yue"}, {"发票", "fa piao"},
    {"头像", "tou xiang"},       {"会议记录", "hui yi ji lu"},  {"会议纪要", "hui yi ji yao"},
    {"合同", "he tong"},         {"重点", "zhong dian"},        {"简历", "jian li"},
    {"工资单", "gong zi dan"},   {"成绩单", "cheng ji dan"},    {"相册", "xiang ce"},
    {"相机", "xiang ji"},        {"长相", "zhang xiang"},       {"银行卡", "yin hang ka"},
    {"旅行", "lv xing"},         {"行李", "xing li"},           {"一行人", "yi xing ren"},
    {"暖和", "nuan huo"},        {"勉强", "mian qiang"},        {"强大", "qiang da"},
    {"倔强", "jue jiang"},       {"记得", "ji de"},             {"得到", "de dao"},
    {"应该", "ying gai"},        {"答应", "da ying"},           {"相应", "xiang ying"},
    {"都市", "du shi"},          {"首都", "shou du"},           {"还原", "huan yuan"},
    {"乐山", "le shan"},         {"音乐节", "yin yue jie"},     {"说明书", "shuo ming shu"},
    {"新闻", "xin wen"},         {"觉醒", "jue xing"},          {"午觉", "wu jiao"},
    {"模样", "mu yang"},         {"模型", "mo xing"},           {"一模一样", "yi mu yi yang"},
    {"大学", "da xue"},          {"背景", "bei jing"},          {"背包", "bei bao"},
    {"了不起", "liao bu qi"},    {"银行对账单", "yin hang dui zhang dan"},
    {"长城宽带", "chang cheng kuan dai"}, {"长途", "chang tu"}, {"增长", "zeng zhang"},
    {"省长", "sheng zhang"},     {"节省", "jie sheng"},         {"反省", "fan xing"},
    {"率领", "shuai ling"},      {"效率", "xiao lv"},           {"频率", "pin lv"},
    {"绿色", "lv se"},           {"女儿", "nv er"},             {"数据", "shu ju"},
    {"数一数", "shu yi shu"},    {"薄荷", "bo he"},             {"很薄", "hen bao"},
    {"血液", "xue ye"},          {"流血", "liu xue"},           {"供应", "gong ying"},
    {"提供", "ti gong"},         {"口供", "kou gong"},          {"尽管", "jin guan"},
    {"尽力", "jin li"},          {"兴趣", "xing qu"},           {"高兴", "gao xing"},
    {"相似", "xiang si"},        {"长", "chang"},               {"地", "di"},
    {"行", "xing"},              {"乐", "le"},                  {"女", "nv"},
    {"绿", "lv"},                {"开", "kai"},                 {"广", "guang"},
};

} // namespace

int main() {
    PinyinSettings s;
    s.caseMode = PinyinCase::allLower;
    s.separator = " ";
    s.expression = "?";

    const auto start = std::chrono::steady_clock::now();
    pinyinText(utf8ToGb("中"), s);
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    int right = 0;
    int total = 0;
    for (const auto& w : kWords) {
        const std::string got = gbToUtf8(pinyinText(utf8ToGb(w.word), s));
        ++total;
        if (got == w.reading)
            ++right;
        else
            std::printf("%s: %s, expected %s\n", w.word, got.c_str(), w.reading);
    }
    std::printf("%d of %d words right; first conversion (table load) %.2f ms\n", right, total, loadMs);
    return 0;
}
