#pragma once
// Common words, names and phrases with polyphonic characters and the reading a careful reader
// gives them, for the pinyin panel's accuracy (tests/engine/pinyin_test.cpp and
// bench/pinyin_words_bench.cpp). The readings are those of 《现代汉语词典》第7版 (商务印书馆,
// 2016) and, for readings it settles, 《普通话异读词审音表》 (1985); place names as the
// dictionary and the official romanisation of the place give them, people as the dictionary or
// their own romanisation give their names. Written without tone marks, u-umlaut as "v", one
// syllable per character, separated by one space. The list was made by hand, not drawn from
// the dictionaries the pinyin table is built from, and most entries are words in which a
// character does not take its most frequent reading.

namespace qv::test {

// A plain aggregate of two pointers with no constructor, so entries are written as brace pairs and
// the whole table can be constexpr. It owns nothing: both members point at string literals, which
// live for the whole program, so a pointer taken from an entry stays valid. The words are narrow
// literals, so their bytes are those of the source file; the pipeline tests beside this header
// treat such literals as UTF-8 and pass them through gb before the engine sees them.
struct CommonWordReading {
    // The Chinese text, from a two-character name such as 朴树 up to a seven-character phrase. Some
    // words hold one character twice with different readings: in 自行车行长 the first 行 reads xing and
    // the second hang. Some hold other entries inside them, as 银行卡 holds 银行 and 重庆长江大桥 holds 重庆
    // and 长江, so the short word is checked again in a longer context. Different characters can
    // share a reading, as 会稽 and 会计 are both kuai ji.
    const char* word;
    // The expected pinyin in lower case, with exactly one syllable per character of word, so
    // splitting reading at spaces gives as many parts as word has characters. 一会儿 has three
    // characters and three syllables, yi hui er, with 儿 as its own syllable. The split also fixes
    // the word boundaries: 南京市长江大桥 gives nan jing shi chang jiang da qiao, so 长 reads chang as
    // part of 长江 and not zhang as part of 市长. The vowel written v appears in lv, nve and lve.
    const char* reading;
};

// inline constexpr gives the array one definition shared by every file that includes the header
// and makes its size known at compile time, so std::size on it needs no separate count. The
// entries are not sorted, and a character's reading changes from entry to entry: 长 is zhang in 长大
// and 校长 but chang in 长度 and 长江. Each word therefore has to be taken whole, not judged by its
// first character. Some readings recur across entries, such as xia men in both 厦门 and 厦门大学.
inline constexpr CommonWordReading kCommonWordReadings[] = {
    // dates, times and holidays
    {"正月", "zheng yue"}, {"正月初一", "zheng yue chu yi"}, {"腊月", "la yue"},
    {"重阳节", "chong yang jie"}, {"端午节", "duan wu jie"}, {"元宵节", "yuan xiao jie"},
    {"中秋节", "zhong qiu jie"}, {"星期六", "xing qi liu"}, {"大年初一", "da nian chu yi"},
    {"一宿", "yi xiu"}, {"朝夕", "zhao xi"}, {"今朝", "jin zhao"}, {"清朝", "qing chao"},
    {"唐朝", "tang chao"}, {"朝代", "chao dai"}, {"暑假", "shu jia"}, {"寒假", "han jia"},
    {"请假", "qing jia"}, {"节假日", "jie jia ri"}, {"长假", "chang jia"}, {"调休", "tiao xiu"},
    {"一会儿", "yi hui er"}, {"还有三天", "hai you san tian"}, {"度假", "du jia"},
    {"闰月", "run yue"}, {"年度报告", "nian du bao gao"}, {"季度", "ji du"},

    // places
    {"重庆", "chong qing"}, {"厦门", "xia men"}, {"长沙", "chang sha"}, {"长春", "chang chun"},
    {"长江", "chang jiang"}, {"长城", "chang cheng"}, {"长安", "chang an"}, {"六安", "lu an"},
    {"蚌埠", "beng bu"}, {"丽水", "li shui"}, {"番禺", "pan yu"}, {"台州", "tai zhou"},
    {"亳州", "bo zhou"}, {"歙县", "she xian"}, {"洪洞", "hong tong"}, {"东阿", "dong e"},
    {"荥阳", "xing yang"}, {"铅山", "yan shan"}, {"乐清", "yue qing"}, {"乐山", "le shan"},
    {"会稽", "kuai ji"}, {"涪陵", "fu ling"}, {"莘县", "shen xian"}, {"蔚县", "yu xian"},
    {"黄陂", "huang pi"}, {"盱眙", "xu yi"}, {"句容", "ju rong"}, {"丽江", "li jiang"},
    {"哈尔滨", "ha er bin"}, {"济南", "ji nan"}, {"济宁", "ji ning"}, {"西藏", "xi zang"},
    {"曲阜", "qu fu"}, {"宿州", "su zhou"}, {"宿迁", "su qian"}, {"华山", "hua shan"},
    {"单县", "shan xian"}, {"长白山", "chang bai shan"}, {"大兴", "da xing"}, {"泌阳", "bi yang"},
    {"柏林", "bo lin"}, {"秘鲁", "bi lu"}, {"尉犁", "yu li"}, {"乐亭", "lao ting"},
    {"珲春", "hun chun"}, {"枞阳", "zong yang"}, {"闵行", "min hang"}, {"长治", "chang zhi"},
    {"长汀", "chang ting"}, {"朝阳区", "chao yang qu"}, {"朝鲜", "chao xian"},
    {"鸭绿江", "ya lu jiang"}, {"厦门大学", "xia men da xue"}, {"重庆火锅", "chong qing huo guo"},
    {"梁山泊", "liang shan po"}, {"牟平", "mu ping"}, {"成都", "cheng du"}, {"首都", "shou du"},
    {"蒙古", "meng gu"}, {"内蒙古", "nei meng gu"}, {"龟兹", "qiu ci"}, {"吐蕃", "tu bo"},
    {"阿房宫", "e pang gong"}, {"南京市长江大桥", "nan jing shi chang jiang da qiao"},
    {"重庆长江大桥", "chong qing chang jiang da qiao"},

    // people: surnames and names that read apart from the characters' common readings
    {"曾国藩", "zeng guo fan"}, {"单田芳", "shan tian fang"}, {"单雄信", "shan xiong xin"},
    {"解缙", "xie jin"}, {"查良镛", "zha liang yong"}, {"仇英", "qiu ying"},
    {"朴槿惠", "piao jin hui"}, {"朴树", "piao shu"}, {"翟志刚", "zhai zhi gang"},
    {"华罗庚", "hua luo geng"}, {"尉迟恭", "yu chi gong"}, {"尉迟敬德", "yu chi jing de"},
    {"乐毅", "yue yi"}, {"令狐冲", "ling hu chong"}, {"长孙无忌", "zhang sun wu ji"},
    {"万俟", "mo qi"}, {"种师道", "chong shi dao"}, {"吕不韦", "lv bu wei"},
    {"薛宝钗", "xue bao chai"}, {"重耳", "chong er"}, {"孙行者", "sun xing zhe"},
    {"曹参", "cao shen"}, {"冒顿", "mo du"}, {"可汗", "ke han"}, {"单于", "chan yu"},
    {"吐谷浑", "tu yu hun"}, {"月氏", "yue zhi"}, {"蔺相如", "lin xiang ru"}, {"柏杨", "bo yang"},
    {"曾子", "zeng zi"}, {"曾祖父", "zeng zu fu"}, {"曾孙", "zeng sun"}, {"哪吒", "ne zha"},
    {"莎士比亚", "sha shi bi ya"}, {"阿姨", "a yi"},

    // 行
    {"银行", "yin hang"}, {"行走", "xing zou"}, {"行业", "hang ye"}, {"自行车", "zi xing che"},
    {"行长", "hang zhang"}, {"行列", "hang lie"}, {"旅行", "lv xing"}, {"行李", "xing li"},
    {"内行", "nei hang"}, {"外行", "wai hang"}, {"行情", "hang qing"}, {"发行", "fa xing"},
    {"银行卡", "yin hang ka"}, {"排行榜", "pai hang bang"}, {"步行街", "bu xing jie"},
    {"行人", "xing ren"}, {"行政", "xing zheng"}, {"道行", "dao heng"}, {"人行道", "ren xing dao"},
    {"一行人", "yi xing ren"}, {"银行行长", "yin hang hang zhang"},
    {"自行车行长", "zi xing che hang zhang"}, {"流行音乐", "liu xing yin yue"},
    // 长
    {"长大", "zhang da"}, {"校长", "xiao zhang"}, {"生长", "sheng zhang"}, {"成长", "cheng zhang"},
    {"长度", "chang du"}, {"长辈", "zhang bei"}, {"长期", "chang qi"}, {"家长", "jia zhang"},
    {"班长", "ban zhang"}, {"长处", "chang chu"}, {"擅长", "shan chang"}, {"部长", "bu zhang"},
    {"市长", "shi zhang"}, {"增长", "zeng zhang"}, {"长老", "zhang lao"}, {"长子", "zhang zi"},
    {"长远", "chang yuan"}, {"延长", "yan chang"}, {"队长", "dui zhang"}, {"长途", "chang tu"},
    {"长相", "zhang xiang"}, {"长发公主", "chang fa gong zhu"}, {"长大成人", "zhang da cheng ren"},
    {"成长日记", "cheng zhang ri ji"}, {"长得好看", "zhang de hao kan"},
    // 重
    {"重要", "zhong yao"}, {"重新", "chong xin"}, {"重复", "chong fu"}, {"重量", "zhong liang"},
    {"体重", "ti zhong"}, {"重叠", "chong die"}, {"重逢", "chong feng"}, {"重建", "chong jian"},
    {"重新开始", "chong xin kai shi"}, {"重要会议", "zhong yao hui yi"},
    // 乐
    {"音乐", "yin yue"}, {"快乐", "kuai le"}, {"乐器", "yue qi"}, {"乐队", "yue dui"},
    {"娱乐", "yu le"}, {"乐观", "le guan"}, {"乐曲", "yue qu"}, {"可口可乐", "ke kou ke le"},
    {"俱乐部", "ju le bu"}, {"乐谱", "yue pu"}, {"乐趣", "le qu"}, {"声乐", "sheng yue"},
    {"音乐会", "yin yue hui"}, {"乐队排行榜", "yue dui pai hang bang"},
    // 还
    {"还是", "hai shi"}, {"还有", "hai you"}, {"归还", "gui huan"}, {"还款", "huan kuan"},
    {"还原", "huan yuan"}, {"还钱", "huan qian"}, {"偿还", "chang huan"}, {"还要", "hai yao"},
    {"讨价还价", "tao jia huan jia"}, {"银行卡还款", "yin hang ka huan kuan"},
    // 觉
    {"睡觉", "shui jiao"}, {"觉得", "jue de"}, {"感觉", "gan jue"}, {"午觉", "wu jiao"},
    {"觉悟", "jue wu"}, {"视觉", "shi jue"}, {"自觉", "zi jue"}, {"觉醒", "jue xing"},
    // 传
    {"传说", "chuan shuo"}, {"传记", "zhuan ji"}, {"自传", "zi zhuan"}, {"传统", "chuan tong"},
    {"水浒传", "shui hu zhuan"}, {"宣传", "xuan chuan"}, {"列传", "lie zhuan"},
    {"上传", "shang chuan"}, {"传奇", "chuan qi"},
    // 参
    {"参加", "can jia"}, {"人参", "ren shen"}, {"参差", "cen ci"}, {"参考", "can kao"},
    {"海参", "hai shen"}, {"参数", "can shu"}, {"党参", "dang shen"},
    // 调
    {"调查", "diao cha"}, {"空调", "kong tiao"}, {"单调", "dan diao"}, {"调整", "tiao zheng"},
    {"调动", "diao dong"}, {"声调", "sheng diao"}, {"协调", "xie tiao"}, {"调皮", "tiao pi"},
    {"调料", "tiao liao"}, {"曲调", "qu diao"}, {"调研", "diao yan"}, {"强调", "qiang diao"},
    {"低调", "di diao"}, {"调查报告", "diao cha bao gao"}, {"空调遥控器", "kong tiao yao kong qi"},
    // 会
    {"会计", "kuai ji"}, {"开会", "kai hui"}, {"财会", "cai kuai"}, {"会计事务所", "kuai ji shi wu suo"},
    // 角
    {"角色", "jue se"}, {"三角", "san jiao"}, {"主角", "zhu jue"}, {"角度", "jiao du"},
    {"配角", "pei jue"}, {"角落", "jiao luo"}, {"牛角", "niu jiao"}, {"角逐", "jue zhu"},
    // 数
    {"数量", "shu liang"}, {"数学", "shu xue"}, {"分数", "fen shu"}, {"数一数", "shu yi shu"},
    {"数落", "shu luo"}, {"数码", "shu ma"}, {"数学成绩单", "shu xue cheng ji dan"},
    // 着
    {"着急", "zhao ji"}, {"看着", "kan zhe"}, {"着手", "zhuo shou"}, {"着陆", "zhuo lu"},
    {"着凉", "zhao liang"}, {"着想", "zhuo xiang"}, {"着装", "zhuo zhuang"}, {"执着", "zhi zhuo"},
    {"沉着", "chen zhuo"}, {"着火", "zhao huo"}, {"朝着", "chao zhe"},
    // 发
    {"头发", "tou fa"}, {"理发", "li fa"}, {"发展", "fa zhan"}, {"白发", "bai fa"},
    {"发型", "fa xing"},
    // 了, 的, 地, 得
    {"了解", "liao jie"}, {"了不起", "liao bu qi"}, {"为了", "wei le"}, {"一目了然", "yi mu liao ran"},
    {"的确", "di que"}, {"目的", "mu di"}, {"的士", "di shi"}, {"众矢之的", "zhong shi zhi di"},
    {"有的放矢", "you di fang shi"}, {"土地", "tu di"}, {"慢慢地", "man man de"},
    {"记得", "ji de"}, {"得到", "de dao"},
    // 处, 种, 中, 差
    {"处理", "chu li"}, {"处长", "chu zhang"}, {"到处", "dao chu"}, {"办事处", "ban shi chu"},
    {"种子", "zhong zi"}, {"种植", "zhong zhi"}, {"品种", "pin zhong"}, {"中奖", "zhong jiang"},
    {"差不多", "cha bu duo"}, {"出差", "chu chai"}, {"差别", "cha bie"}, {"差事", "chai shi"},
    {"误差", "wu cha"}, {"差距", "cha ju"}, {"差遣", "chai qian"}, {"信差", "xin chai"},
    // 薄, 藏, 背
    {"薄荷", "bo he"}, {"薄弱", "bo ruo"}, {"薄饼", "bao bing"}, {"单薄", "dan bo"},
    {"刻薄", "ke bo"}, {"薄膜", "bo mo"}, {"收藏", "shou cang"}, {"宝藏", "bao zang"},
    {"藏族", "zang zu"}, {"隐藏", "yin cang"}, {"藏獒", "zang ao"}, {"冷藏", "leng cang"},
    {"背景", "bei jing"}, {"背包", "bei bao"},
    // 都, 恶
    {"都市", "du shi"}, {"都是", "dou shi"}, {"全都", "quan dou"}, {"京都", "jing du"},
    {"恶心", "e xin"}, {"可恶", "ke wu"}, {"厌恶", "yan wu"}, {"罪恶", "zui e"}, {"好恶", "hao wu"},
    // 给, 和, 降, 解
    {"给予", "ji yu"}, {"供给", "gong ji"}, {"补给", "bu ji"}, {"自给自足", "zi ji zi zu"},
    {"和平", "he ping"}, {"暖和", "nuan huo"}, {"附和", "fu he"}, {"搅和", "jiao huo"},
    {"和稀泥", "huo xi ni"}, {"软和", "ruan huo"}, {"掺和", "chan huo"},
    {"降落", "jiang luo"}, {"投降", "tou xiang"}, {"降服", "xiang fu"}, {"升降", "sheng jiang"},
    {"解放", "jie fang"}, {"浑身解数", "hun shen xie shu"}, {"押解", "ya jie"},
    // 露, 落, 埋
    {"露水", "lu shui"}, {"露面", "lou mian"}, {"暴露", "bao lu"}, {"露馅", "lou xian"},
    {"露脸", "lou lian"}, {"揭露", "jie lu"}, {"透露", "tou lu"}, {"露一手", "lou yi shou"},
    {"落后", "luo hou"}, {"丢三落四", "diu san la si"}, {"落枕", "lao zhen"}, {"段落", "duan luo"},
    {"部落", "bu luo"}, {"埋怨", "man yuan"}, {"埋伏", "mai fu"},
    // 模, 强, 亲
    {"模样", "mu yang"}, {"模型", "mo xing"}, {"模具", "mu ju"}, {"模板", "mu ban"},
    {"模特", "mo te"}, {"模式", "mo shi"}, {"模仿", "mo fang"}, {"一模一样", "yi mu yi yang"},
    {"模糊", "mo hu"}, {"规模", "gui mo"}, {"勉强", "mian qiang"}, {"强大", "qiang da"},
    {"倔强", "jue jiang"}, {"牵强", "qian qiang"}, {"亲家", "qing jia"}, {"亲戚", "qin qi"},
    // 塞, 色
    {"塞车", "sai che"}, {"边塞", "bian sai"}, {"堵塞", "du se"}, {"闭塞", "bi se"},
    {"阻塞", "zu se"}, {"塞翁失马", "sai weng shi ma"}, {"活塞", "huo sai"},
    {"茅塞顿开", "mao se dun kai"}, {"颜色", "yan se"}, {"色子", "shai zi"}, {"掉色", "diao shai"},
    {"特色", "te se"},
    // 省, 盛, 什, 似, 宿
    {"省长", "sheng zhang"}, {"节省", "jie sheng"}, {"反省", "fan xing"}, {"省略", "sheng lve"},
    {"不省人事", "bu xing ren shi"}, {"省亲", "xing qin"}, {"自省", "zi xing"},
    {"盛饭", "cheng fan"}, {"盛大", "sheng da"}, {"茂盛", "mao sheng"}, {"盛汤", "cheng tang"},
    {"什么", "shen me"}, {"什锦", "shi jin"}, {"似的", "shi de"}, {"相似", "xiang si"},
    {"似乎", "si hu"}, {"宿舍", "su she"}, {"住宿", "zhu su"}, {"星宿", "xing xiu"},
    {"归宿", "gui su"},
    // 血, 扎, 率, 称
    {"血液", "xue ye"}, {"流血", "liu xue"}, {"血管", "xue guan"}, {"血淋淋", "xie lin lin"},
    {"贫血", "pin xue"}, {"扎实", "zha shi"}, {"挣扎", "zheng zha"}, {"包扎", "bao za"},
    {"驻扎", "zhu zha"}, {"率领", "shuai ling"}, {"效率", "xiao lv"}, {"频率", "pin lv"},
    {"概率", "gai lv"}, {"坦率", "tan shuai"}, {"草率", "cao shuai"}, {"汇率", "hui lv"},
    {"利率", "li lv"}, {"直率", "zhi shuai"}, {"轻率", "qing shuai"}, {"率先", "shuai xian"},
    {"称呼", "cheng hu"}, {"对称", "dui chen"}, {"相称", "xiang chen"}, {"称心", "chen xin"},
    {"称职", "chen zhi"}, {"匀称", "yun chen"},
    // 乘, 刹, 畜, 弹, 度
    {"乘车", "cheng che"}, {"千乘之国", "qian sheng zhi guo"}, {"刹车", "sha che"},
    {"刹那", "cha na"}, {"古刹", "gu cha"}, {"畜生", "chu sheng"}, {"畜牧", "xu mu"},
    {"牲畜", "sheng chu"}, {"畜牧业", "xu mu ye"}, {"弹琴", "tan qin"}, {"子弹", "zi dan"},
    {"炸弹", "zha dan"}, {"弹簧", "tan huang"}, {"导弹", "dao dan"}, {"弹性", "tan xing"},
    {"弹弓", "dan gong"}, {"揣度", "chuai duo"}, {"忖度", "cun duo"},
    // 校, 圈, 削, 吓, 咽
    {"学校", "xue xiao"}, {"校对", "jiao dui"}, {"上校", "shang xiao"}, {"校正", "jiao zheng"},
    {"校订", "jiao ding"}, {"校样", "jiao yang"}, {"圆圈", "yuan quan"}, {"猪圈", "zhu juan"},
    {"羊圈", "yang juan"}, {"圈套", "quan tao"}, {"削皮", "xiao pi"}, {"剥削", "bo xue"},
    {"削减", "xue jian"}, {"削弱", "xue ruo"}, {"吓人", "xia ren"}, {"恐吓", "kong he"},
    {"咽喉", "yan hou"}, {"吞咽", "tun yan"}, {"呜咽", "wu ye"}, {"哽咽", "geng ye"},
    // 殷, 择, 粘, 殖, 奇, 曾
    {"殷红", "yan hong"}, {"殷勤", "yin qin"}, {"选择", "xuan ze"}, {"择菜", "zhai cai"},
    {"粘贴", "zhan tie"}, {"粘液", "nian ye"}, {"骨殖", "gu shi"}, {"繁殖", "fan zhi"},
    {"奇怪", "qi guai"}, {"奇数", "ji shu"}, {"奇偶", "ji ou"}, {"曾经", "ceng jing"},
    {"不曾", "bu ceng"}, {"未曾", "wei ceng"},
    // 便, 卡, 咖, 厦, 朝
    {"便宜", "pian yi"}, {"方便", "fang bian"}, {"随便", "sui bian"}, {"卡车", "ka che"},
    {"关卡", "guan qia"}, {"卡壳", "qia ke"}, {"信用卡", "xin yong ka"}, {"哨卡", "shao qia"},
    {"咖啡", "ka fei"}, {"咖喱", "ga li"}, {"大厦", "da sha"}, {"朝气", "zhao qi"},
    {"朝霞", "zhao xia"}, {"朝廷", "chao ting"}, {"朝三暮四", "zhao san mu si"},
    // 否, 系, 提, 臭, 秘, 绿
    {"否认", "fou ren"}, {"否极泰来", "pi ji tai lai"}, {"系鞋带", "ji xie dai"},
    {"关系", "guan xi"}, {"提防", "di fang"}, {"提高", "ti gao"}, {"臭味", "chou wei"},
    {"乳臭未干", "ru xiu wei gan"}, {"秘密", "mi mi"}, {"便秘", "bian mi"}, {"绿色", "lv se"},
    {"绿林", "lu lin"},
    // 拓, 剥, 柏, 单, 仇, 朴, 查, 区, 茄
    {"拓展", "tuo zhan"}, {"拓片", "ta pian"}, {"剥皮", "bao pi"}, {"剥夺", "bo duo"},
    {"柏树", "bai shu"}, {"柏油", "bai you"}, {"单位", "dan wei"}, {"简单", "jian dan"},
    {"仇恨", "chou hen"}, {"报仇", "bao chou"}, {"朴素", "pu su"}, {"朴刀", "po dao"},
    {"检查", "jian cha"}, {"地区", "di qu"}, {"茄子", "qie zi"}, {"雪茄", "xue jia"},
    // 龟, 疟, 钥, 芥, 蛤, 劲, 壳, 嚼, 巷
    {"乌龟", "wu gui"}, {"龟裂", "jun lie"}, {"疟疾", "nve ji"}, {"钥匙", "yao shi"},
    {"锁钥", "suo yue"}, {"芥末", "jie mo"}, {"芥蓝", "gai lan"}, {"蛤蟆", "ha ma"},
    {"蛤蜊", "ge li"}, {"一丘之貉", "yi qiu zhi he"}, {"劲敌", "jing di"}, {"有劲", "you jin"},
    {"干劲", "gan jin"}, {"强劲", "qiang jing"}, {"使劲", "shi jin"}, {"贝壳", "bei ke"},
    {"地壳", "di qiao"}, {"甲壳", "jia qiao"}, {"躯壳", "qu qiao"}, {"咀嚼", "ju jue"},
    {"细嚼慢咽", "xi jiao man yan"}, {"小巷", "xiao xiang"}, {"巷道", "hang dao"},
    // 娜, 牟, 佛, 屏, 栅, 拗, 扒, 泊, 曝, 绰
    {"婀娜", "e nuo"}, {"安娜", "an na"}, {"牟利", "mou li"}, {"佛教", "fo jiao"},
    {"仿佛", "fang fu"}, {"屏幕", "ping mu"}, {"屏住", "bing zhu"}, {"屏息", "bing xi"},
    {"栅栏", "zha lan"}, {"拗口", "ao kou"}, {"执拗", "zhi niu"}, {"扒手", "pa shou"},
    {"扒开", "ba kai"}, {"停泊", "ting bo"}, {"湖泊", "hu po"}, {"曝光", "bao guang"},
    {"一曝十寒", "yi pu shi han"}, {"绰号", "chuo hao"},
    // 胖, 脯, 膀, 哪, 蔓, 伺, 俩, 阿, 番, 蚌, 尉
    {"心广体胖", "xin guang ti pan"}, {"肥胖", "fei pang"}, {"胸脯", "xiong pu"},
    {"果脯", "guo fu"}, {"肩膀", "jian bang"}, {"膀胱", "pang guang"}, {"哪里", "na li"},
    {"蔓延", "man yan"}, {"瓜蔓", "gua wan"}, {"伺候", "ci hou"}, {"伺机", "si ji"},
    {"我们俩", "wo men lia"}, {"伎俩", "ji liang"}, {"阿胶", "e jiao"}, {"阿谀", "e yu"},
    {"番茄", "fan qie"}, {"河蚌", "he bang"}, {"上尉", "shang wei"},
    // words in longer names
    {"中国银行行长", "zhong guo yin hang hang zhang"}, {"音乐会门票", "yin yue hui men piao"},
    {"大厦门口", "da sha men kou"}, {"发行量", "fa xing liang"}, {"银行流水", "yin hang liu shui"},
    {"会议纪要", "hui yi ji yao"}, {"长城宽带", "chang cheng kuan dai"},
    {"银行对账单", "yin hang dui zhang dan"}, {"重庆银行", "chong qing yin hang"},
    {"还款计划", "huan kuan ji hua"}, {"乐山大佛", "le shan da fo"},
};

} // namespace qv::test
