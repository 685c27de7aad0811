<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>qv</name>
        <message>
            <source>&amp;1、操作</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、开始更名</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、撤销更名</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更名历史(&amp;H)...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、预览效果</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、读入文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;5、全部选中</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;6、全部不选</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;7、全部反选</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;6、复制表项</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件名称</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>整列数据</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>完整路径</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;7、全选项目 Ctrl + A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;8、不选项目 Ctrl + S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;9、反选项目 Ctrl + D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、视图</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、显示工具</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、显示状态</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、位于前端</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、调节列度</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、自动调节</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、立即调节</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;5、选择列...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;6、查找表项</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、查找...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、下一个</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;7、菜单风格</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;8、预览内容</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、预览图像文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、预览音乐文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、预览文本文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、自动更名预览</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;9、鼠标输入</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、单击输入</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>显示隐藏文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、转到目录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、功能</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、背景音乐</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、禁止播放</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、退出询问</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;5、Esc键退出</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;7、提取歌词...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>删除到回收站(&amp;T)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;0、ID3v2文本用UTF-16</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;8、输入清空</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、拖放列表前清空</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、读入列表前清空</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、导入列表前清空</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、立即清空列表项</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、列表操作</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、导出列表</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、导出配置...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、导入列表</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、打印列表</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、还原配置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、关于信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、界面语言</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、保存退出</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、直接退出</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、启动时检查更新</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;6、以上操作都不予询问</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;7、说明</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、添加右键菜单</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、删除右键菜单</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、检查更新</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vextal系列之Quorvane v2.2.2.0125
一款面向中文用户的批量文件更名工具，同时可修改文件属性、文件时间和MP3标签，移动、复制或链接文件，向文本文件追加文本，分割文件以及创建空白文件和目录。

主要功能：
  · 十八个功能板块：过滤、递增、替换、删除、转换、清除、插入、属性、时间、标签、拼音、提取、正则、路径、文本、分割、创建、元变量
  · 中文元变量，如 [父目录]、[修改年]，按文件逐一展开
  · 修改设置即时预览前 20 项的新文件名
  · 更名可一键撤销
  · 读入目录（可含子目录）、拖放文件或命令行路径，并可按属性、日期、大小、通配符和正则表达式过滤
  · 所有板块设置自动保存在配置文件中

Vextal工作室</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>关于 Quorvane</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更名历史</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>时间</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面板</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>目录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更改数</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>状态</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>程序</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>撤销所选更名(&amp;U)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>刷新(&amp;R)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>关闭(&amp;C)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保存在 %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>确定要撤销所选的这次更名吗？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>

其中 %1 个项目在之后的更名中又被更改，撤销时将跳过它们（失败列表中会逐一说明原因）。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>
文件名不是 UTF-8：磁盘上的字节原样保留，“转换”面板的“修复乱码”可修复</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文本文件(*.txt *.ini *.inf)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>所有文件(*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>查找表项</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件预览</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件大小</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件类型</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件属性</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>创建时间</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>访问时间</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>修改时间</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>所属目录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>查找全部列</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>应用通配符</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>应用正则</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>区分大小写</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>模糊匹配</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>查找</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>查找指定列：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>查找字符串：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>配置导出参数</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>全部</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>被选择</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>被勾选</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>自由组合：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>列索引前加“#”代表该列，如“#1”代表第1列、“#9”代表第9列。各列之间可由任意字符串连接，如“#1 - #9”。在导入时程序只会识别“完整路径”模式。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GBK（CR LF 换行，Windows 程序读取）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UTF-8（LF 换行，Linux 程序读取）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>什么意思？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>应用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>确定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>立即导出</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>导出项目：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>导出列：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件编码：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>您懂了吗？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>已保存</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>已经保存当前配置！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保存失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vextal系列之Quorvane v</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>双击或按回车键读入目录下的文件；目录有变化时自动刷新，也可按 F5 刷新</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>目录树</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件列表</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在读入文件列表...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在执行任务...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>自动预览</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>快速设置是否自动预览</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保存配置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保存当前板块配置参数。右击则保存全部板块配置参数。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保存配置 OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>如正常退出，是无需手动保存的，增加手动保存功能，是为了防止意外情况导致的配置无法保存，您只要点击一下“保存配置”按钮，即可立即保存当前板块的所有配置，而无需等到程序结束时才自动保存。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>关闭询问</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>您可以单击菜单[增强功能]-[退出程序时询问]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>（正在执行任务中...）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>您确定要退出程序吗？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>配置还原失败！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>配置已还原。您必须要重新启动才能重新初始化。请问现在是否重新启动?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>导出列表到文本文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保存MP3音乐内置歌词文件到本地：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文本文件(*.txt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>界面语言</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法写入配置文件：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>新的界面语言在程序下次启动时生效。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>已经就绪</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>程序已处于就绪状态。您可开始更名之旅啦！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;6、关闭电脑</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>操作提示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;9、集成右键</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>添加失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>没有找到可添加右键菜单的文件管理器（Nautilus、Caja、Nemo、Dolphin、Thunar、深度文件管理器、PCManFM-Qt）。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>右键启动菜单项未能全部添加：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>右键启动菜单项已添加，但无法记录到配置文件：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>添加完毕</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>资源管理器的右键启动菜单项已添加！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>删除失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>右键启动菜单项未能全部删除：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>删除完毕</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>资源管理器的右键启动菜单项已删除！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>当前有任务</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>当前有任务在执行，请先停止该任务！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>尚未载入文件名</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>您尚未载入待操作的文件名列表</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>尚未指定更名类型</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>您尚未选定控制面板里的焦点更名板块</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设置有误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法执行</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更名记录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>不能撤销</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>撤销完毕：恢复 %1 项，%2 项未恢复</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>撤销完毕：恢复 %1 项</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>撤销完毕</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>操作失败！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>有 %1 个项目无法撤销！具体请看：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更名没有正常结束</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>上次有 %1 次更名没有正常结束（程序被关闭、崩溃或断电），最近一次开始于 %2，在 %3 的“%4”面板。

这些更名已经做出了 %5 项更改。要撤销它们吗？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>撤销这些更改(&amp;U)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保留更改(&amp;K)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>先查看(&amp;L)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>导入文本文件到列表</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>暂停</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>停止</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法预览音乐：缺少 GStreamer 组件 %1（请安装 gstreamer1.0-plugins-base、gstreamer1.0-plugins-good 与 gstreamer1.0-pulseaudio）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>、</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>程序名称：Quorvane
程序开发：Vextal工作室
操作提示：左击隐藏/显示,右击弹出菜单</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更新提示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>由于本软件的更新换代比较频繁，因此如果您想获得最新版的更完美体验，敬请随时关注软件最新版发布页。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>编辑“歌词”标签信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>取消</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>作用范围：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>输入过滤</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>通配符元文本：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>切换日期框操作？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>什么叫做取反？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件名不是 UTF-8，或“修复乱码”会改动它</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>拖放控制</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>通配符的作用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>通配符之【?】</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>过滤取反</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>简单的说呢，过滤取反就是当该文件符合你的规定时就忽略(不读入)，比如应用通配符过滤这个规则【*.gif】，当取反时，所有gif文件都会被忽略，不取反的话，就只有gif文件才能读入。说的再简单点，那就是当你是公的我就说成是母的，非此即彼。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>切换日期框操作方式</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>所有的日期框都有两种操作方式</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设置主名(前缀)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设置扩展名(后缀)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设置递增的执行方式</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>怎样引用递增?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>引用递增</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>可在“重新指定主名”和“重新指定扩展名”里输入“*”号来引用本栏目的递增设置。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>替换</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>删除</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>删除目标：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>转换</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>清除</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>全半角示例</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>半角举例：1aA!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>插入</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>修改文件属性</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>修改文件时间</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>读电脑时间</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>说明：只修改勾选的时间项目；时间部分为空的保留原值</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MP3标签</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>操作版本：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>    操作类型：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>单击按钮则指定本标签读出并参与MP3文件的更名</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>标签读出</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ID3v2 文本用 UTF-16</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>写入 ID3v2 标签时把文本存为 UTF-16。
不勾选时按 GBK 写入（Windows 播放器的习惯），Linux 上的播放器（Rhythmbox、Audacious、VLC 等）会把 GBK 文本显示成乱码。
与菜单“功能 › ID3v2文本用UTF-16”是同一个选项。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>我想知道什么意思</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>标签写入</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>修改某项标签信息，请勾选该标签，并于右边编辑框中填入新标签信息（若清除该标签信息请输入空文本）。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>标签转换</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>这是什么意思？</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vextal小贴士</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>【ID3v1复制到ID3v2】</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>标签复制</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>拼音</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>大小写：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>内容</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文本文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>可提取的文件类型：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正则表达式</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>变更文件的路径</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>浏览...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>小贴士</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>到该目录下</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>选择一个目录：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vextal小贴士 - 路径板块</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>允许使用元变量。应用本功能板块必需的元变量分别为：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>追加文本</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>在</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>的</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件类型：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>编辑...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>请输入将要于文本文件中特定位置追加的文本：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>编辑</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>分割文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>我想了解下...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>标志字符串用作分割的依据，在分割目标文件中，允许存在多个标志字符串，事实上也只有这样，以标志字符串作为依据的分割操作才能正常进行。标志字符串可以是任意字符的任意数量的组合，如换行符，这将表示将文档中每一个换行段落都分割并写出。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>注意</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>按字节数和按字符数的分割参数不能为 0 或小于 0，若以此执行将会产生错误！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>这个保存路径是动态的，需要使用元变量来配合。比如说，想将所分割的多份文件写到同一目录，则需用元变量“[父目录]”或“[目录]”来表示，若想在父目录的基础上以父分割文件的前缀名新建一个目录，并写到该新目录，则用“[父目录]/[主名]”来表示。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>创建空白目录或文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>什么叫混合?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>编辑路径列表...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>关于混合创建：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>混合创建</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>混合创建即允许路径列表中交叉包含待创建的目录和文件路径。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>元变量</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>元变量是用中括号括起的名称，如 [父目录]、[修改年]。启用元变量后，在支持元变量的编辑框中写入它们，程序会为每个文件把它们换成实际的内容。
在这些编辑框中输入“[”即可弹出元变量列表，并支持按首拼输入。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>返回</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>列表框元变量</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>允许使用元变量来完全定义主名。另外，【*】符号为递增标志，允许与元变量配合使用。扩展名也同样！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>当ID3v1中不存在某标签信息时读取ID3v2的对应标签信息代替,反过来也一样。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>选择夹标签</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>请给出文本文件的类型，各类型之间以半角逗号,分隔：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>指定文件类型</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>指向目标：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>字体文件的内置名称：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>歌词摘要：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>当前MP3文件没有任何标签信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>图像</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文本</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> - 预览图像</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>没有内容</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> - 预览文本。摘要信息（前10000）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>修改公式设置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>公式设置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>新增列名:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>相关计算列:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>公式:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>运算符号说明:“+”、“-”、“*”、“/”、括号嵌套。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>公式样式:[第一列]*12(52+13)/(14-3)-[第三列]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>提示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>警告</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在生成预览，请稍候...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印预览设置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>基本设置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>行列设置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>统计/颜色</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印预览</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>字体</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>居中打印</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印标题：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>页眉文字：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>页脚文字：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>备注文字：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>页号位置：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>每页行数：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(空为自动分页)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>字体大小：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(可空)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>纸张设置:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>纵向</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>横向</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>线条类别:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>选择打印列</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>全选</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>增加序号列</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>自定义列</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>列名</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>公式</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>修改</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>添加</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>千分位分隔</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保留位数：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>( -3至3 )</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>合计/统计行</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>不打印</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印合计</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印统计</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>选择统计列</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>保留位数:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>背景颜色设置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>没有选择任何要删除的列名！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>询问</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印列表</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>请输入文本，或读入文本，编辑完毕后请按下 Ctrl + 回车键返回：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>输入</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打开文本文件(&amp;0)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>另存到文本文件(&amp;1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>确认(&amp;2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>取消(&amp;3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>选择文件(&amp;0)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>另存编辑框中的文本数据到文件：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Win文本(*.txt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>所有文档(*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>写出成功！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>写出失败！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>选择文件名：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>读入文本：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Win文本(*.txt);;所有文档(*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>选择操作方式</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>请选择操作方式(输入对应的数字即可)：
0、覆盖被选文本或插入光标点；1、覆盖当前编辑框的所有数据；2、在当前编辑框的尾部加入；3、复制到剪辑板</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>未知的面板：%1（请用 0 到 17 或标签名，如 替换）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--set 需要 名称=值，收到的是：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--print-formula 需要 名称=公式，收到的是：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--export-encoding 只能是 utf-8 或 gbk，收到的是：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--export-line-end 只能是 lf 或 crlf，收到的是：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>未知的面板：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--repair-names 运行“转换”面板，不能与其他 --panel 同用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 需要一个值</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 不带值</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>未知的选项：%1（见 --help）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--print-* 选项需要 --print-pdf 文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--print-count 与 --print-sum 不能同用（只有一行合计）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--journal 把更名记录到磁盘，需要 --apply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--export-encoding 与 --export-line-end 需要 --export 文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1：这份日志已经撤销过</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1：这份日志的更名或撤销仍在进行，请在它结束后再试</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>恢复 %1 项，失败 %2 项</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更名历史中没有 %1（见 --history）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>表格比纸宽，已缩放到纸宽</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法写入报表：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 行共 %2 页，已写入 %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法写入配置文件：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>没有给出路径（见 --help）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>没有这个文件或目录：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法读取 %1：%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1：指向的项目不存在：%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1：%2 项中有 %3 项指向的项目不存在</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>您选择的文件格式错误或没有内容！导入失败！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无事可做：列表是空的</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>已中断；最后处理的项目之后的项目保持原样</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法写入日志，更名已停止</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法写出结果：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法把列表写入 %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>我的文档</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>我的收藏夹</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>系统桌面</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>系统字体</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>开始菜单组</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>程序菜单组</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>启动菜单组</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>程序数据目录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows安装目录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows系统目录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>临时文件目录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;8、移动文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;9、复制文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、删除文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、创建链接</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、打开文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、定位文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;5、访问上级</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>跟随系统</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更名</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>撤销</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>预览</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>读入</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>不选</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>反选</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>移动</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>复制</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>调节</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>退出</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1、关闭系统并断开电源</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2、关闭系统然后重新启动</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3、注销当前用户</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4、让系统处于随时可恢复的休眠状态</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;5、让系统就像动物一样冬眠</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>注意：“休眠”把系统挂起到内存，“冬眠”把系统挂起到硬盘，冬眠需要系统已配置足够的交换空间。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>歌名 = #1+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>演唱 = #2+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>原创 = #3+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>作曲 = #4+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>专辑 = #5+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>年代 = #6+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>注释 = #7+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>歌词 = #8+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>音轨 = #9+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>流派 = #00+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>链接 = #01+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>版权 = #02+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>编码 = #03+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>时</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>分</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>秒</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>毫秒</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
