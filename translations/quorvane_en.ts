<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>qv</name>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>此文件系统没有回收站</source>
        <translation>This file system has no trash</translation>
    </message>
    <message>
        <source>通配符元文本无效：</source>
        <translation>Invalid wildcard pattern: </translation>
    </message>
    <message>
        <source>正则元文本无效：</source>
        <translation>Invalid regular expression: </translation>
    </message>
    <message>
        <source>不是更名记录文件: </source>
        <translation>Not a rename journal: </translation>
    </message>
    <message>
        <source>更名记录文件已损坏: </source>
        <translation>The rename journal is damaged: </translation>
    </message>
    <message>
        <source>更名记录文件的版本不受支持: </source>
        <translation>Unsupported rename journal version: </translation>
    </message>
    <message>
        <source>无法读取更名记录文件: </source>
        <translation>Cannot read the rename journal: </translation>
    </message>
    <message>
        <source>记录无效</source>
        <translation>Invalid record</translation>
    </message>
    <message>
        <source>该更名记录正在被另一个任务使用（更名或撤销尚未结束），请稍后再试: </source>
        <translation>The rename journal is in use by another task (a rename or undo has not finished); try again later: </translation>
    </message>
    <message>
        <source>无法标记更名记录文件为已撤销</source>
        <translation>Cannot mark the rename journal as undone</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>无法创建更名记录文件 </source>
        <translation>Cannot create the rename journal </translation>
    </message>
    <message>
        <source>写入文件失败</source>
        <translation>Writing the file failed</translation>
    </message>
    <message>
        <source>更名记录文件写入失败</source>
        <translation>Writing the rename journal failed</translation>
    </message>
    <message>
        <source>正在计算子目录</source>
        <translation>Counting subfolders</translation>
    </message>
    <message>
        <source>由于您选择了读取子目录，因此程序正在计算子目录的具体下级数据...<byte value="xd"/>
如果您选择的是一个包含有很多层级子目录的顶级目录，那么计算过程可能需要一段时间，请稍等...</source>
        <translation>Because subfolders are to be loaded, the program is counting what lies below them...<byte value="xd"/>
If the folder holds many levels of subfolders, this can take a while; please wait...</translation>
    </message>
    <message>
        <source>不存在子目录数据</source>
        <translation>No subfolders</translation>
    </message>
    <message>
        <source>您选择的目录下不存在子目录数据！</source>
        <translation>The chosen folder has no subfolders.</translation>
    </message>
    <message>
        <source>过滤规则无效</source>
        <translation>Invalid filter</translation>
    </message>
    <message>
        <source>共载入 %1 个文件<byte value="xd"/>
总消耗 %2<byte value="xd"/>
平均每条 %3</source>
        <translation>Files loaded: %1<byte value="xd"/>
Total time: %2<byte value="xd"/>
Per entry: %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>
其中乱码文件名 %1 个</source>
        <translation><byte value="xd"/>
Garbled names: %1</translation>
    </message>
    <message>
        <source>载入列表完毕</source>
        <translation>List loaded</translation>
    </message>
    <message>
        <source>有 %1 处无法读取，已略过：</source>
        <translation>Places that could not be read and were skipped: %1</translation>
    </message>
    <message>
        <source>部分内容无法读取</source>
        <translation>Some content could not be read</translation>
    </message>
    <message>
        <source>&amp;1、操作</source>
        <translation>&amp;1. Actions</translation>
    </message>
    <message>
        <source>&amp;1、开始更名</source>
        <translation>&amp;1. Rename</translation>
    </message>
    <message>
        <source>&amp;2、撤销更名</source>
        <translation>&amp;2. Undo rename</translation>
    </message>
    <message>
        <source>更名历史(&amp;H)...</source>
        <translation>Rename &amp;history...</translation>
    </message>
    <message>
        <source>&amp;3、预览效果</source>
        <translation>&amp;3. Preview</translation>
    </message>
    <message>
        <source>&amp;4、读入文件</source>
        <translation>&amp;4. Load files</translation>
    </message>
    <message>
        <source>&amp;5、全部选中</source>
        <translation>&amp;5. Check all</translation>
    </message>
    <message>
        <source>&amp;6、全部不选</source>
        <translation>&amp;6. Check none</translation>
    </message>
    <message>
        <source>&amp;7、全部反选</source>
        <translation>&amp;7. Invert checks</translation>
    </message>
    <message>
        <source>&amp;6、复制表项</source>
        <translation>&amp;6. Copy entries</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>整列数据</source>
        <translation>Whole row</translation>
    </message>
    <message>
        <source>完整路径</source>
        <translation>Full path</translation>
    </message>
    <message>
        <source>&amp;7、全选项目 Ctrl + A</source>
        <translation>&amp;7. Select all  Ctrl + A</translation>
    </message>
    <message>
        <source>&amp;8、不选项目 Ctrl + S</source>
        <translation>&amp;8. Select none  Ctrl + S</translation>
    </message>
    <message>
        <source>&amp;9、反选项目 Ctrl + D</source>
        <translation>&amp;9. Invert selection  Ctrl + D</translation>
    </message>
    <message>
        <source>&amp;2、视图</source>
        <translation>&amp;2. View</translation>
    </message>
    <message>
        <source>&amp;1、显示工具</source>
        <translation>&amp;1. Toolbar</translation>
    </message>
    <message>
        <source>&amp;2、显示状态</source>
        <translation>&amp;2. Status bar</translation>
    </message>
    <message>
        <source>&amp;3、位于前端</source>
        <translation>&amp;3. Always on top</translation>
    </message>
    <message>
        <source>&amp;4、调节列度</source>
        <translation>&amp;4. Column widths</translation>
    </message>
    <message>
        <source>&amp;1、自动调节</source>
        <translation>&amp;1. Fit automatically</translation>
    </message>
    <message>
        <source>&amp;2、立即调节</source>
        <translation>&amp;2. Fit now</translation>
    </message>
    <message>
        <source>&amp;5、选择列...</source>
        <translation>&amp;5. Columns...</translation>
    </message>
    <message>
        <source>&amp;6、查找表项</source>
        <translation>&amp;6. Find</translation>
    </message>
    <message>
        <source>&amp;1、查找...</source>
        <translation>&amp;1. Find...</translation>
    </message>
    <message>
        <source>&amp;2、下一个</source>
        <translation>&amp;2. Find next</translation>
    </message>
    <message>
        <source>&amp;7、菜单风格</source>
        <translation>&amp;7. Menu style</translation>
    </message>
    <message>
        <source>&amp;8、预览内容</source>
        <translation>&amp;8. Content preview</translation>
    </message>
    <message>
        <source>&amp;1、预览图像文件</source>
        <translation>&amp;1. Preview images</translation>
    </message>
    <message>
        <source>&amp;2、预览音乐文件</source>
        <translation>&amp;2. Preview music</translation>
    </message>
    <message>
        <source>&amp;3、预览文本文件</source>
        <translation>&amp;3. Preview text files</translation>
    </message>
    <message>
        <source>&amp;4、自动更名预览</source>
        <translation>&amp;4. Live rename preview</translation>
    </message>
    <message>
        <source>&amp;9、鼠标输入</source>
        <translation>&amp;9. Mouse loading</translation>
    </message>
    <message>
        <source>&amp;1、单击输入</source>
        <translation>&amp;1. Load on single click</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Show hidden files</translation>
    </message>
    <message>
        <source>&amp;1、转到目录</source>
        <translation>&amp;1. Go to folder</translation>
    </message>
    <message>
        <source>&amp;3、功能</source>
        <translation>&amp;3. Tools</translation>
    </message>
    <message>
        <source>&amp;1、背景音乐</source>
        <translation>&amp;1. Background music</translation>
    </message>
    <message>
        <source>&amp;1、禁止播放</source>
        <translation>&amp;1. Mute</translation>
    </message>
    <message>
        <source>&amp;3、退出询问</source>
        <translation>&amp;3. Ask before quitting</translation>
    </message>
    <message>
        <source>&amp;5、Esc键退出</source>
        <translation>&amp;5. Quit with Esc</translation>
    </message>
    <message>
        <source>&amp;7、提取歌词...</source>
        <translation>&amp;7. Extract lyrics...</translation>
    </message>
    <message>
        <source>删除到回收站(&amp;T)</source>
        <translation>Delete to &amp;trash</translation>
    </message>
    <message>
        <source>&amp;0、ID3v2文本用UTF-16</source>
        <translation>&amp;0. ID3v2 text as UTF-16</translation>
    </message>
    <message>
        <source>&amp;8、输入清空</source>
        <translation>&amp;8. Clear before loading</translation>
    </message>
    <message>
        <source>&amp;1、拖放列表前清空</source>
        <translation>&amp;1. Clear before a drop</translation>
    </message>
    <message>
        <source>&amp;2、读入列表前清空</source>
        <translation>&amp;2. Clear before loading</translation>
    </message>
    <message>
        <source>&amp;3、导入列表前清空</source>
        <translation>&amp;3. Clear before importing</translation>
    </message>
    <message>
        <source>&amp;4、立即清空列表项</source>
        <translation>&amp;4. Clear the list now</translation>
    </message>
    <message>
        <source>&amp;1、列表操作</source>
        <translation>&amp;1. List</translation>
    </message>
    <message>
        <source>&amp;1、导出列表</source>
        <translation>&amp;1. Export list</translation>
    </message>
    <message>
        <source>&amp;2、导出配置...</source>
        <translation>&amp;2. Export settings...</translation>
    </message>
    <message>
        <source>&amp;3、导入列表</source>
        <translation>&amp;3. Import list</translation>
    </message>
    <message>
        <source>&amp;4、打印列表</source>
        <translation>&amp;4. Print list</translation>
    </message>
    <message>
        <source>&amp;2、还原配置</source>
        <translation>&amp;2. Restore defaults</translation>
    </message>
    <message>
        <source>方案(&amp;P)</source>
        <translation>&amp;Presets</translation>
    </message>
    <message>
        <source>保存方案(&amp;S)...</source>
        <translation>&amp;Save preset...</translation>
    </message>
    <message>
        <source>载入方案(&amp;L)</source>
        <translation>&amp;Load preset</translation>
    </message>
    <message>
        <source>管理方案(&amp;M)...</source>
        <translation>&amp;Manage presets...</translation>
    </message>
    <message>
        <source>&amp;4、信息</source>
        <translation>&amp;4. Help</translation>
    </message>
    <message>
        <source>&amp;1、关于信息</source>
        <translation>&amp;1. About</translation>
    </message>
    <message>
        <source>&amp;3、界面语言</source>
        <translation>&amp;3. Language</translation>
    </message>
    <message>
        <source>&amp;1、保存退出</source>
        <translation>&amp;1. Save and quit</translation>
    </message>
    <message>
        <source>&amp;2、直接退出</source>
        <translation>&amp;2. Quit without saving</translation>
    </message>
    <message>
        <source>&amp;4、启动时检查更新</source>
        <translation>&amp;4. Check for updates at start</translation>
    </message>
    <message>
        <source>&amp;6、以上操作都不予询问</source>
        <translation>&amp;6. Never ask for the above</translation>
    </message>
    <message>
        <source>&amp;7、说明</source>
        <translation>&amp;7. About these</translation>
    </message>
    <message>
        <source>&amp;1、添加右键菜单</source>
        <translation>&amp;1. Add context menu entries</translation>
    </message>
    <message>
        <source>&amp;2、删除右键菜单</source>
        <translation>&amp;2. Remove context menu entries</translation>
    </message>
    <message>
        <source>&amp;4、检查更新</source>
        <translation>&amp;4. Check for updates</translation>
    </message>
    <message>
        <source>更名记录已存在！</source>
        <translation>A rename record exists</translation>
    </message>
    <message>
        <source>您之前已经执行过一次更名操作，撤销记录已存在。<byte value="xd"/>
您若现在读入文件列表的话，就会删除撤销记录，这将导致无法撤销上次更名操作！确定要读入吗？</source>
        <translation>You have renamed before and its undo record still exists.<byte value="xd"/>
Loading a new file list now deletes the undo record, so the last rename can no longer be undone. Load anyway?</translation>
    </message>
    <message>
        <source>正则表达式有误（第 %1 个字符）：%2</source>
        <translation>Error in the regular expression (at character %1): %2</translation>
    </message>
    <message>
        <source>所在目录已不是读入时的那个目录（已被移走或换成了链接），未更名</source>
        <translation>The folder is no longer the one that was loaded (it was moved or replaced by a link); not renamed</translation>
    </message>
    <message>
        <source>该项目在读入后已被其他程序替换或移走，未更名</source>
        <translation>Another program replaced or moved the entry after it was loaded; not renamed</translation>
    </message>
    <message>
        <source>无法创建更名历史目录 </source>
        <translation>Cannot create the rename history folder </translation>
    </message>
    <message>
        <source>之后的更名（</source>
        <translation>A later rename (</translation>
    </message>
    <message>
        <source>）又更改了它，未恢复</source>
        <translation>) changed it again; not restored</translation>
    </message>
    <message>
        <source>无法读取配置文件 %1：%2</source>
        <translation>Cannot read the settings file %1: %2</translation>
    </message>
    <message>
        <source>配置文件 %1 无法读取，未写入（以免丢失其中的设置）</source>
        <translation>The settings file %1 could not be read, so it was not written (to keep the settings in it)</translation>
    </message>
    <message>
        <source>无法写入配置文件 %1：%2</source>
        <translation>Cannot write the settings file %1: %2</translation>
    </message>
    <message>
        <source>配置值含有换行，未保存：[%1] %2</source>
        <translation>A setting contains a line break and was not saved: [%1] %2</translation>
    </message>
    <message>
        <source>无法删除配置文件 %1</source>
        <translation>Cannot delete the settings file %1</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>您已暂停了%1操作。<byte value="xd"/>
您现在可以做的就是继续或者停止。</source>
        <translation>You paused the %1 task.<byte value="xd"/>
You can continue or stop it now.</translation>
    </message>
    <message>
        <source>Vextal系列之Quorvane v2.2.2.0125
一款面向中文用户的批量文件更名工具，同时可修改文件属性、文件时间和MP3标签，移动、复制或链接文件，向文本文件追加文本，分割文件以及创建空白文件和目录。

主要功能：
  · 十九个功能板块：过滤、递增、替换、删除、转换、清除、插入、属性、时间、标签、拼音、提取、正则、路径、文本、分割、创建、元变量、组合
  · 中文元变量，如 [父目录]、[修改年]，按文件逐一展开
  · 修改设置即时预览前 20 项的新文件名
  · 更名可一键撤销
  · 读入目录（可含子目录）、拖放文件或命令行路径，并可按属性、日期、大小、通配符和正则表达式过滤
  · 所有板块设置自动保存在配置文件中

Vextal工作室</source>
        <translation>Vextal Quorvane v2.2.2.0125
A bulk renamer for Chinese-speaking users that can also change file attributes, file times and MP3 tags, move, copy or link files, append text to text files, split files and create empty files and folders.

Main features:
  · Nineteen panels: filter, numbering, replace, delete, convert, remove, insert, attributes, times, tags, pinyin, extract, regex, path, text, split, create, meta-variables, steps
  · Chinese meta-variables such as [父目录] and [修改年], expanded for each file
  · A live preview of the first 20 new names as you change the settings
  · Undo a rename with one click
  · Load folders (with subfolders), dropped files or paths from the command line, filtered by attributes, date, size, wildcards and regular expressions
  · Every panel's settings are saved automatically

Vextal Studio</translation>
    </message>
    <message>
        <source>关于 Quorvane</source>
        <translation>About Quorvane</translation>
    </message>
    <message>
        <source>管理方案</source>
        <translation>Manage presets</translation>
    </message>
    <message>
        <source>方案保存在 %1，可以作为文件拷给别人。</source>
        <translation>Presets are kept in %1; you can copy them to others as files.</translation>
    </message>
    <message>
        <source>改名(&amp;R)...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>打开文件夹(&amp;O)</source>
        <translation>&amp;Open folder</translation>
    </message>
    <message>
        <source>方案改名</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>新的名称：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>确定要删除方案“%1”吗？删除后不能恢复。</source>
        <translation>Delete the preset “%1”? This cannot be undone.</translation>
    </message>
    <message>
        <source>更名历史</source>
        <translation>Rename history</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>更改数</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>撤销所选更名(&amp;U)</source>
        <translation>&amp;Undo selected rename</translation>
    </message>
    <message>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>保存在 %1</source>
        <translation>Stored in %1</translation>
    </message>
    <message>
        <source>确定要撤销所选的这次更名吗？</source>
        <translation>Undo the selected rename?</translation>
    </message>
    <message>
        <source>

其中 %1 个项目在之后的更名中又被更改，撤销时将跳过它们（失败列表中会逐一说明原因）。</source>
        <translation>

%1 of its entries were changed again by later renames; the undo skips them (the failure list says why for each).</translation>
    </message>
    <message>
        <source>
文件名不是 UTF-8：磁盘上的字节原样保留，“转换”面板的“修复乱码”可修复</source>
        <translation>
The name is not UTF-8: its bytes on disk are kept as they are; “Repair garbled” in the Convert panel can fix it</translation>
    </message>
    <message>
        <source>文本文件(*.txt *.ini *.inf)</source>
        <translation>Text files (*.txt *.ini *.inf)</translation>
    </message>
    <message>
        <source>所有文件(*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>查找表项</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>文件预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>文件属性</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>访问时间</source>
        <translation>Accessed</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>所属目录</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>查找全部列</source>
        <translation>Search all columns</translation>
    </message>
    <message>
        <source>应用通配符</source>
        <translation>Wildcards</translation>
    </message>
    <message>
        <source>应用正则</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>模糊匹配</source>
        <translation>Partial match</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>查找指定列：</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>查找字符串：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>配置导出参数</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>被选择</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>被勾选</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>自由组合：</source>
        <translation>Custom:</translation>
    </message>
    <message>
        <source>列索引前加“#”代表该列，如“#1”代表第1列、“#9”代表第9列。各列之间可由任意字符串连接，如“#1 - #9”。在导入时程序只会识别“完整路径”模式。</source>
        <translation>“#” before a column number stands for that column: “#1” is column 1, “#9” column 9. Columns can be joined by any text, such as “#1 - #9”. Importing only understands the “Full path” form.</translation>
    </message>
    <message>
        <source>GBK（CR LF 换行，Windows 程序读取）</source>
        <translation>GBK (CR LF line ends, for Windows programs)</translation>
    </message>
    <message>
        <source>UTF-8（LF 换行，Linux 程序读取）</source>
        <translation>UTF-8 (LF line ends, for Linux programs)</translation>
    </message>
    <message>
        <source>什么意思？</source>
        <translation>What is this?</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>立即导出</source>
        <translation>Export now</translation>
    </message>
    <message>
        <source>导出项目：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>导出列：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>文件编码：</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>您懂了吗？</source>
        <translation>Got it?</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>已经保存当前配置！</source>
        <translation>The settings are saved.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Vextal系列之Quorvane v</source>
        <translation>Vextal Quorvane v</translation>
    </message>
    <message>
        <source>双击或按回车键读入目录下的文件；目录有变化时自动刷新，也可按 F5 刷新</source>
        <translation>Double-click or press Enter to load the files of a folder; a folder that changes is refreshed by itself, or press F5</translation>
    </message>
    <message>
        <source>目录树</source>
        <translation>Folder tree</translation>
    </message>
    <message>
        <source>文件列表</source>
        <translation>File list</translation>
    </message>
    <message>
        <source>正在读入文件列表...</source>
        <translation>Loading the file list...</translation>
    </message>
    <message>
        <source>正在执行任务...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>自动预览</source>
        <translation>Live preview</translation>
    </message>
    <message>
        <source>快速设置是否自动预览</source>
        <translation>Turn the live preview on or off</translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>保存当前板块配置参数。右击则保存全部板块配置参数。</source>
        <translation>Saves the settings of this panel. Right-click to save those of every panel.</translation>
    </message>
    <message>
        <source>保存配置 OK</source>
        <translation>Settings saved</translation>
    </message>
    <message>
        <source>如正常退出，是无需手动保存的，增加手动保存功能，是为了防止意外情况导致的配置无法保存，您只要点击一下“保存配置”按钮，即可立即保存当前板块的所有配置，而无需等到程序结束时才自动保存。<byte value="xd"/>
注意，单击仅是保存当前板块，若想保存全部板块配置，请右击按钮。</source>
        <translation>Settings are saved when the program closes normally; this button saves them at once, in case something goes wrong before then. A click saves the settings of the current panel.<byte value="xd"/>
To save the settings of every panel, right-click the button.</translation>
    </message>
    <message>
        <source>关闭询问</source>
        <translation>Ask before quitting</translation>
    </message>
    <message>
        <source>您可以单击菜单[增强功能]-[退出程序时询问]<byte value="xd"/>
来决定下次关闭时是否询问。</source>
        <translation>Use the menu [Tools]-[Ask before quitting]<byte value="xd"/>
to choose whether to ask next time.</translation>
    </message>
    <message>
        <source>（正在执行任务中...）</source>
        <translation> (a task is running...)</translation>
    </message>
    <message>
        <source>您确定要退出程序吗？</source>
        <translation>Quit Quorvane?</translation>
    </message>
    <message>
        <source>配置还原失败！</source>
        <translation>The defaults could not be restored.</translation>
    </message>
    <message>
        <source>配置已还原。您必须要重新启动才能重新初始化。请问现在是否重新启动?<byte value="xd"/>
<byte value="xd"/>
(也可手动启动，但是必须在退出时选择直接退出，即退出时不保存配置。因为默认是保存退出的，如不选直接退出，则程序就会在退出时自动保存当前组件状态的，这样便无法还原配置了。直接退出请点菜单【信息】-【直接退出】)</source>
        <translation>The defaults are restored. The program must restart to start from them. Restart now?<byte value="xd"/>
<byte value="xd"/>
(You can also restart by hand, but then quit with “Quit without saving”: quitting normally saves the current settings, which would undo the restore. “Quit without saving” is in the menu [Help]-[Quit without saving].)</translation>
    </message>
    <message>
        <source>导出列表到文本文件</source>
        <translation>Export the list to a text file</translation>
    </message>
    <message>
        <source>保存MP3音乐内置歌词文件到本地：</source>
        <translation>Save the MP3's lyrics to a file:</translation>
    </message>
    <message>
        <source>文本文件(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>从文件载入(&amp;F)...</source>
        <translation>From &amp;file...</translation>
    </message>
    <message>
        <source>载入方案</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>方案 (*.ini);;所有文件 (*)</source>
        <translation>Presets (*.ini);;All files (*)</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>无法写入配置文件：</source>
        <translation>Cannot write the settings file: </translation>
    </message>
    <message>
        <source>新的界面语言在程序下次启动时生效。</source>
        <translation>The new language takes effect the next time Quorvane starts.</translation>
    </message>
    <message>
        <source>已经就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>程序已处于就绪状态。您可开始更名之旅啦！<byte value="xd"/>
Vextal工作室 </source>
        <translation>Quorvane is ready. Happy renaming!<byte value="xd"/>
Vextal Studio </translation>
    </message>
    <message>
        <source>保存方案</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>请先打开要保存设置的面板（或“组合”面板）</source>
        <translation>First open the panel whose settings you want to save (or the “Steps” panel)</translation>
    </message>
    <message>
        <source>把“%1”面板的设置保存为方案，名称：</source>
        <translation>Save the settings of the “%1” panel as a preset named:</translation>
    </message>
    <message>
        <source>方案“%1”已经存在，要用现在的设置替换它吗？</source>
        <translation>The preset “%1” already exists. Replace it with the current settings?</translation>
    </message>
    <message>
        <source>已保存方案“%1”</source>
        <translation>Saved the preset “%1”</translation>
    </message>
    <message>
        <source>方案里有本版本不认识的设置</source>
        <translation>The preset has settings this version does not know</translation>
    </message>
    <message>
        <source>方案已载入，以下设置已跳过：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>The preset is loaded; these settings were skipped:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&amp;6、关闭电脑</source>
        <translation>&amp;6. Shut down</translation>
    </message>
    <message>
        <source>操作提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;9、集成右键</source>
        <translation>&amp;9. File manager menu</translation>
    </message>
    <message>
        <source>添加失败</source>
        <translation>Adding failed</translation>
    </message>
    <message>
        <source>没有找到可添加右键菜单的文件管理器（Nautilus、Caja、Nemo、Dolphin、Thunar、深度文件管理器、PCManFM-Qt）。</source>
        <translation>No file manager found to add context menu entries to (Nautilus, Caja, Nemo, Dolphin, Thunar, Deepin File Manager, PCManFM-Qt).</translation>
    </message>
    <message>
        <source>右键启动菜单项未能全部添加：</source>
        <translation>Not every context menu entry could be added: </translation>
    </message>
    <message>
        <source>右键启动菜单项已添加，但无法记录到配置文件：</source>
        <translation>The context menu entries were added, but could not be recorded in the settings file: </translation>
    </message>
    <message>
        <source>添加完毕</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>资源管理器的右键启动菜单项已添加！</source>
        <translation>The file manager's context menu entries are added.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Removing failed</translation>
    </message>
    <message>
        <source>右键启动菜单项未能全部删除：</source>
        <translation>Not every context menu entry could be removed: </translation>
    </message>
    <message>
        <source>删除完毕</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>资源管理器的右键启动菜单项已删除！</source>
        <translation>The file manager's context menu entries are removed.</translation>
    </message>
    <message>
        <source>当前有任务</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>当前有任务在执行，请先停止该任务！</source>
        <translation>A task is running; stop it first.</translation>
    </message>
    <message>
        <source>尚未载入文件名</source>
        <translation>No files loaded</translation>
    </message>
    <message>
        <source>您尚未载入待操作的文件名列表<byte value="xd"/>
<byte value="xd"/>
&gt;&gt;&gt; 点击载入文件名到列表</source>
        <translation>Load the files to rename first.<byte value="xd"/>
<byte value="xd"/>
&gt;&gt;&gt; Click to load files into the list</translation>
    </message>
    <message>
        <source>尚未指定更名类型</source>
        <translation>No panel chosen</translation>
    </message>
    <message>
        <source>您尚未选定控制面板里的焦点更名板块</source>
        <translation>Choose a rename panel first.</translation>
    </message>
    <message>
        <source>设置有误</source>
        <translation>Invalid settings</translation>
    </message>
    <message>
        <source>无法执行</source>
        <translation>Cannot run</translation>
    </message>
    <message>
        <source>更名记录</source>
        <translation>Rename record</translation>
    </message>
    <message>
        <source>不能撤销</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>撤销完毕：恢复 %1 项，%2 项未恢复</source>
        <translation>Undo finished: %1 restored, %2 not restored</translation>
    </message>
    <message>
        <source>撤销完毕：恢复 %1 项</source>
        <translation>Undo finished: %1 restored</translation>
    </message>
    <message>
        <source>撤销完毕</source>
        <translation>Undo finished</translation>
    </message>
    <message>
        <source>操作失败！</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>有 %1 个项目无法撤销！具体请看：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>%1 entries could not be undone. Details:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>更名没有正常结束</source>
        <translation>A rename did not finish</translation>
    </message>
    <message>
        <source>上次有 %1 次更名没有正常结束（程序被关闭、崩溃或断电），最近一次开始于 %2，在 %3 的“%4”面板。

这些更名已经做出了 %5 项更改。要撤销它们吗？</source>
        <translation>%1 renames did not finish last time (the program was closed, crashed or lost power); the latest started at %2, in %3 with the “%4” panel.

These renames made %5 changes. Undo them?</translation>
    </message>
    <message>
        <source>撤销这些更改(&amp;U)</source>
        <translation>&amp;Undo these changes</translation>
    </message>
    <message>
        <source>保留更改(&amp;K)</source>
        <translation>&amp;Keep the changes</translation>
    </message>
    <message>
        <source>先查看(&amp;L)</source>
        <translation>&amp;Look first</translation>
    </message>
    <message>
        <source>导入文本文件到列表</source>
        <translation>Import a text file into the list</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>无法预览音乐：缺少 GStreamer 组件 %1（请安装 gstreamer1.0-plugins-base、gstreamer1.0-plugins-good 与 gstreamer1.0-pulseaudio）</source>
        <translation>Cannot preview music: the GStreamer element %1 is missing (install gstreamer1.0-plugins-base, gstreamer1.0-plugins-good and gstreamer1.0-pulseaudio)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>程序名称：Quorvane
程序开发：Vextal工作室
操作提示：左击隐藏/显示,右击弹出菜单</source>
        <translation>Program: Quorvane
Made by: Vextal Studio
Tip: left-click to hide or show, right-click for the menu</translation>
    </message>
    <message>
        <source>更新提示</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>由于本软件的更新换代比较频繁，因此如果您想获得最新版的更完美体验，敬请随时关注软件最新版发布页。<byte value="xd"/>
<byte value="xd"/>
 &gt;&gt;&gt; 点击进入查看更新</source>
        <translation>New versions come out often; for the best experience, keep an eye on the release page.<byte value="xd"/>
<byte value="xd"/>
 &gt;&gt;&gt; Click to see the updates</translation>
    </message>
    <message>
        <source>编辑“歌词”标签信息</source>
        <translation>Edit the lyrics tag</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>作用范围：</source>
        <translation>Apply to:</translation>
    </message>
    <message>
        <source>输入过滤</source>
        <translation>Load filter</translation>
    </message>
    <message>
        <source>通配符元文本：</source>
        <translation>Wildcards:</translation>
    </message>
    <message>
        <source>切换日期框操作？</source>
        <translation>Switch date box mode?</translation>
    </message>
    <message>
        <source>什么叫做取反？</source>
        <translation>What does invert mean?</translation>
    </message>
    <message>
        <source>文件名不是 UTF-8，或“修复乱码”会改动它</source>
        <translation>The name is not UTF-8, or “Repair garbled” would change it</translation>
    </message>
    <message>
        <source>拖放控制</source>
        <translation>Drag and drop</translation>
    </message>
    <message>
        <source>通配符的作用</source>
        <translation>Wildcards</translation>
    </message>
    <message>
        <source>通配符之【?】<byte value="xd"/>
代表零个或一个任意字符，全角字符也只算一个字符。如“a?.txt”可匹配 a.txt、a1.txt 和 a中.txt，但不匹配 a12.txt。<byte value="xd"/>
<byte value="xd"/>
通配符之【*】<byte value="xd"/>
代表任意数量的任意字符。如“*.mp3”可匹配所有 mp3 文件。<byte value="xd"/>
<byte value="xd"/>
通配符之【|】<byte value="xd"/>
用来分隔多个通配规则，只要符合其中一个即算匹配。如“*.mp3|*.wma”可同时匹配 mp3 和 wma 文件。</source>
        <translation>The wildcard “?”<byte value="xd"/>
stands for zero or one character of any kind; a full-width character counts as one. “a?.txt” matches a.txt, a1.txt and a中.txt, but not a12.txt.<byte value="xd"/>
<byte value="xd"/>
The wildcard “*”<byte value="xd"/>
stands for any number of any characters. “*.mp3” matches every mp3 file.<byte value="xd"/>
<byte value="xd"/>
The wildcard “|”<byte value="xd"/>
separates several patterns; a name that matches one of them matches. “*.mp3|*.wma” matches both mp3 and wma files.</translation>
    </message>
    <message>
        <source>过滤取反</source>
        <translation>Inverted filters</translation>
    </message>
    <message>
        <source>简单的说呢，过滤取反就是当该文件符合你的规定时就忽略(不读入)，比如应用通配符过滤这个规则【*.gif】，当取反时，所有gif文件都会被忽略，不取反的话，就只有gif文件才能读入。说的再简单点，那就是当你是公的我就说成是母的，非此即彼。</source>
        <translation>Put simply, an inverted filter skips (does not load) the files that match the rule. With the wildcard rule “*.gif” inverted, every gif file is skipped; not inverted, only gif files are loaded. In short: it turns the rule around.</translation>
    </message>
    <message>
        <source>切换日期框操作方式</source>
        <translation>Date box modes</translation>
    </message>
    <message>
        <source>所有的日期框都有两种操作方式<byte value="xd"/>
1、弹出日历框进行宏观选择<byte value="xd"/>
2、显示调节按钮进行微观调节<byte value="xd"/>
如想切换操作方式，可以右击日期框</source>
        <translation>Every date box works in two ways<byte value="xd"/>
1. a calendar pops up for picking a date<byte value="xd"/>
2. arrow buttons adjust each part<byte value="xd"/>
Right-click a date box to switch</translation>
    </message>
    <message>
        <source>设置主名(前缀)</source>
        <translation>Base name (prefix)</translation>
    </message>
    <message>
        <source>设置扩展名(后缀)</source>
        <translation>Extension (suffix)</translation>
    </message>
    <message>
        <source>设置递增的执行方式</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>怎样引用递增?</source>
        <translation>How to use the numbering?</translation>
    </message>
    <message>
        <source>引用递增</source>
        <translation>Using the numbering</translation>
    </message>
    <message>
        <source>可在“重新指定主名”和“重新指定扩展名”里输入“*”号来引用本栏目的递增设置。</source>
        <translation>Type “*” in the new base name or the new extension to insert this numbering.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除目标：</source>
        <translation>Delete:</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>全半角示例</source>
        <translation>Half and full width</translation>
    </message>
    <message>
        <source>半角举例：1aA!<byte value="xd"/>
全角举例：１ａＡ！<byte value="xd"/>
<byte value="xd"/>
总的来说，全角字符一般是两个字节，而半角字符则一般只有一个字节，也就是说全角字符比半角字符在内存中的存储尺寸大，而实际上在表面看来，全角字符也比半角字符大，并且都很粗黑。</source>
        <translation>Half-width: 1aA!<byte value="xd"/>
Full-width: １ａＡ！<byte value="xd"/>
<byte value="xd"/>
In general a full-width character takes two bytes and a half-width one a single byte, so full-width characters take more room in memory; on screen they also look bigger and bolder.</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>修改文件属性</source>
        <translation>Change attributes</translation>
    </message>
    <message>
        <source>修改文件时间</source>
        <translation>Change file times</translation>
    </message>
    <message>
        <source>读电脑时间</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>说明：只修改勾选的时间项目；时间部分为空的保留原值</source>
        <translation>Only the checked times change; an empty time part keeps its value</translation>
    </message>
    <message>
        <source>MP3标签</source>
        <translation>MP3 tags</translation>
    </message>
    <message>
        <source>操作版本：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>    操作类型：</source>
        <translation>    Action:</translation>
    </message>
    <message>
        <source>单击按钮则指定本标签读出并参与MP3文件的更名</source>
        <translation>Click to use this tag in the new name</translation>
    </message>
    <message>
        <source>标签读出</source>
        <translation>Read tags</translation>
    </message>
    <message>
        <source>ID3v2 文本用 UTF-16</source>
        <translation>ID3v2 text as UTF-16</translation>
    </message>
    <message>
        <source>写入 ID3v2 标签时把文本存为 UTF-16。
不勾选时按 GBK 写入（Windows 播放器的习惯），Linux 上的播放器（Rhythmbox、Audacious、VLC 等）会把 GBK 文本显示成乱码。
与菜单“功能 › ID3v2文本用UTF-16”是同一个选项。</source>
        <translation>Stores the text as UTF-16 when ID3v2 tags are written.
Unchecked, it is written as GBK (as Windows players expect), which players on Linux (Rhythmbox, Audacious, VLC and others) show garbled.
The same option as the menu “Tools › ID3v2 text as UTF-16”.</translation>
    </message>
    <message>
        <source>我想知道什么意思</source>
        <translation>What does this mean?</translation>
    </message>
    <message>
        <source>标签写入</source>
        <translation>Write tags</translation>
    </message>
    <message>
        <source>修改某项标签信息，请勾选该标签，并于右边编辑框中填入新标签信息（若清除该标签信息请输入空文本）。<byte value="xd"/>
<byte value="xd"/>
保留某项标签信息原值，请去除对该标签的勾选。</source>
        <translation>To change a tag, check it and type its new text in the box on its right (leave the box empty to clear the tag).<byte value="xd"/>
<byte value="xd"/>
To keep a tag as it is, uncheck it.</translation>
    </message>
    <message>
        <source>标签转换</source>
        <translation>Convert tags</translation>
    </message>
    <message>
        <source>这是什么意思？</source>
        <translation>What is this?</translation>
    </message>
    <message>
        <source>Vextal小贴士</source>
        <translation>Vextal tip</translation>
    </message>
    <message>
        <source>【ID3v1复制到ID3v2】<byte value="xd"/>
把ID3v1中的各项标签信息复制到ID3v2，覆盖ID3v2中对应的标签。<byte value="xd"/>
<byte value="xd"/>
【ID3v2复制到ID3v1】<byte value="xd"/>
把ID3v2中的各项标签信息复制到ID3v1，覆盖ID3v1中对应的标签。<byte value="xd"/>
<byte value="xd"/>
【ID3v1和ID3v2标签交换】<byte value="xd"/>
两个版本的对应标签信息互相交换。<byte value="xd"/>
<byte value="xd"/>
【ID3v1和ID3v2标签互补】<byte value="xd"/>
两个版本同时以对方的标签信息填补自己缺少的标签。“互补”是同时补全两个版本，而“标签读出”页中的“版本间动态智能互补”只是在读出时用另一版本补全所选的版本。</source>
        <translation>“ID3v1 to ID3v2”<byte value="xd"/>
Copies each ID3v1 tag to ID3v2, over the matching ID3v2 tag.<byte value="xd"/>
<byte value="xd"/>
“ID3v2 to ID3v1”<byte value="xd"/>
Copies each ID3v2 tag to ID3v1, over the matching ID3v1 tag.<byte value="xd"/>
<byte value="xd"/>
“Swap ID3v1 and ID3v2”<byte value="xd"/>
The two versions swap their matching tags.<byte value="xd"/>
<byte value="xd"/>
“Complete ID3v1 and ID3v2”<byte value="xd"/>
Each version fills the tags it lacks from the other. “Complete” fills both versions, while “Fill in from the other version” on the “Read tags” page only fills the chosen version when reading.</translation>
    </message>
    <message>
        <source>标签复制</source>
        <translation>Copy tags</translation>
    </message>
    <message>
        <source>拼音</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>大小写：</source>
        <translation>Case:</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>可提取的文件类型：</source>
        <translation>File types:</translation>
    </message>
    <message>
        <source>正则表达式</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>变更文件的路径</source>
        <translation>Change the path</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>小贴士</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>到该目录下</source>
        <translation>to this folder</translation>
    </message>
    <message>
        <source>选择一个目录：</source>
        <translation>Choose a folder:</translation>
    </message>
    <message>
        <source>Vextal小贴士 - 路径板块</source>
        <translation>Vextal tip - Path panel</translation>
    </message>
    <message>
        <source>允许使用元变量。应用本功能板块必需的元变量分别为：<byte value="xd"/>
[父目录]、[父父目录]、[主名]、[文件名]<byte value="xd"/>
其中[父目录]与[父父目录]返回的目录路径尾部不包含“/”斜杠号，如果在父目录的后边还要加上自定义目录路径如主名，就必须在两者中间加上“/”斜杠号，结果如：[父目录]/[主名]。<byte value="xd"/>
允许给出不存在的(单层或多层)目录，程序会自动创建它。</source>
        <translation>Meta-variables are allowed. The ones this panel needs are:<byte value="xd"/>
[父目录], [父父目录], [主名], [文件名]<byte value="xd"/>
[父目录] and [父父目录] give a folder path without a trailing “/”; to add a folder of your own after it, such as the base name, put a “/” between them: [父目录]/[主名].<byte value="xd"/>
Folders that do not exist yet (one level or more) are created.</translation>
    </message>
    <message>
        <source>追加文本</source>
        <translation>Append text</translation>
    </message>
    <message>
        <source>在</source>
        <translation>At</translation>
    </message>
    <message>
        <source>的</source>
        <translation>of</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>File types:</translation>
    </message>
    <message>
        <source>编辑...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>请输入将要于文本文件中特定位置追加的文本：</source>
        <translation>Type the text to append to the text files at the given place:</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>分割文件</source>
        <translation>Split files</translation>
    </message>
    <message>
        <source>我想了解下...</source>
        <translation>Tell me more...</translation>
    </message>
    <message>
        <source>标志字符串用作分割的依据，在分割目标文件中，允许存在多个标志字符串，事实上也只有这样，以标志字符串作为依据的分割操作才能正常进行。标志字符串可以是任意字符的任意数量的组合，如换行符，这将表示将文档中每一个换行段落都分割并写出。<byte value="xd"/>
当双击编辑框时也将打开本对话框，当当前分割依据必须是标志字符串。按字节数和按字符数作为分割依据的，请直接在右边的编辑框输入数字。请输入标志字符串：</source>
        <translation>The marker text is where the files are split. A file may hold the marker many times; that is what splitting by marker is for. The marker can be any text, such as a line break, which splits a document into one file per paragraph.<byte value="xd"/>
Double-clicking the box opens this dialog too, when the split is by marker. For a split by bytes or characters, type the number in the box on the right. Type the marker text:</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>按字节数和按字符数的分割参数不能为 0 或小于 0，若以此执行将会产生错误！</source>
        <translation>The size of a piece in bytes or characters must be more than 0.</translation>
    </message>
    <message>
        <source>这个保存路径是动态的，需要使用元变量来配合。比如说，想将所分割的多份文件写到同一目录，则需用元变量“[父目录]”或“[目录]”来表示，若想在父目录的基础上以父分割文件的前缀名新建一个目录，并写到该新目录，则用“[父目录]/[主名]”来表示。<byte value="xd"/>
至于文件名部分，则需要插入递增标志“*”来代表递增的数字，这样将使每一份分割后的文件命名都不会重复，如“[主名]*.[扩展名]”，[主名]表示沿用源分割文件的前缀名称，[扩展名]则是沿用源分割文件的后缀，递增标识符“*”可以放在文件名的任何地方。<byte value="xd"/>
根据上述应用分析，目录 + 文件名的元变量组合为“[父目录]/[主名]/[主名]*.[扩展名]”，也可以写成“[目录]/[主名]/*.[主名].[扩展名]”。</source>
        <translation>This save path is dynamic and uses meta-variables. To write all the pieces into one folder, use “[父目录]” or “[目录]”; to make a folder named after the split file's base name inside its folder and write there, use “[父目录]/[主名]”.<byte value="xd"/>
The file name needs the number mark “*”, which stands for a counting number, so that no two pieces get the same name, as in “[主名]*.[扩展名]”: [主名] keeps the split file's base name, [扩展名] its extension, and “*” can stand anywhere in the name.<byte value="xd"/>
Together, folder and name read “[父目录]/[主名]/[主名]*.[扩展名]”, or “[目录]/[主名]/*.[主名].[扩展名]”.</translation>
    </message>
    <message>
        <source>创建空白目录或文件</source>
        <translation>Create empty folders or files</translation>
    </message>
    <message>
        <source>什么叫混合?</source>
        <translation>What is mixed?</translation>
    </message>
    <message>
        <source>编辑路径列表...</source>
        <translation>Edit the path list...</translation>
    </message>
    <message>
        <source>关于混合创建：<byte value="xd"/>
混合创建即允许路径列表中交叉包含待创建的目录和文件路径。<byte value="xd"/>
默认情况下，路径将会被识别为文件，若想指定为目录，请在目录路径前加上“?”符号。<byte value="xd"/>
请输入所有将被创建的路径的列表：</source>
        <translation>Mixed creation:<byte value="xd"/>
The path list may mix folders and files to create.<byte value="xd"/>
A path is taken as a file; to make it a folder, put “?” in front of it.<byte value="xd"/>
Type the list of paths to create:</translation>
    </message>
    <message>
        <source>混合创建</source>
        <translation>Mixed creation</translation>
    </message>
    <message>
        <source>混合创建即允许路径列表中交叉包含待创建的目录和文件路径。<byte value="xd"/>
默认情况下，路径将会被识别为文件，若想指定为目录，请在目录路径前加上“?”符号。</source>
        <translation>The path list may mix folders and files to create.<byte value="xd"/>
A path is taken as a file; to make it a folder, put “?” in front of it.</translation>
    </message>
    <message>
        <source>元变量</source>
        <translation>Meta-variables</translation>
    </message>
    <message>
        <source>元变量是用中括号括起的名称，如 [父目录]、[修改年]。启用元变量后，在支持元变量的编辑框中写入它们，程序会为每个文件把它们换成实际的内容。
在这些编辑框中输入“[”即可弹出元变量列表，并支持按首拼输入。</source>
        <translation>Meta-variables are names in square brackets, such as [父目录] and [修改年]. With meta-variables on, write them in the boxes that take them and each is replaced by its value for every file.
Type “[” in such a box to pick from the list; typing the pinyin initials narrows it.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Returns </translation>
    </message>
    <message>
        <source>列表框元变量</source>
        <translation>Meta-variable list</translation>
    </message>
    <message>
        <source>请给出文本文件的类型，各类型之间以半角逗号,分隔：</source>
        <translation>Give the text file types, separated by commas:</translation>
    </message>
    <message>
        <source>指定文件类型</source>
        <translation>File types</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>各步骤按顺序作用于文件名，预览和更名都只需一次，撤销也只需一次；勾掉的步骤被跳过。作用于文件本身的面板（属性、时间、标签、路径、文本、分割、创建）只能作为最后一步。</source>
        <translation>The steps act on the names in order: one preview, one rename and one undo for all of them; unchecked steps are skipped. Panels that act on the files themselves (attributes, times, tags, path, text, split, create) can only be the last step.</translation>
    </message>
    <message>
        <source>（正在编辑）</source>
        <translation>(editing)</translation>
    </message>
    <message>
        <source>作用于文件本身：只能作为最后一步</source>
        <translation>Acts on the files themselves: only as the last step</translation>
    </message>
    <message>
        <source>指向目标：</source>
        <translation>Target: </translation>
    </message>
    <message>
        <source>字体文件的内置名称：</source>
        <translation>Font name: </translation>
    </message>
    <message>
        <source>歌词摘要：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Lyrics excerpt:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>当前MP3文件没有任何标签信息</source>
        <translation>This MP3 file has no tags</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source> - 预览图像</source>
        <translation> - image preview</translation>
    </message>
    <message>
        <source>没有内容</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source> - 预览文本。摘要信息（前10000）</source>
        <translation> - text preview, first 10000 characters</translation>
    </message>
    <message>
        <source>修改公式设置</source>
        <translation>Edit the formula</translation>
    </message>
    <message>
        <source>公式设置</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>新增列名:</source>
        <translation>New column name:</translation>
    </message>
    <message>
        <source>相关计算列:</source>
        <translation>Columns used:</translation>
    </message>
    <message>
        <source>公式:</source>
        <translation>Formula:</translation>
    </message>
    <message>
        <source>运算符号说明:“+”、“-”、“*”、“/”、括号嵌套。</source>
        <translation>Operators: “+”, “-”, “*”, “/” and nested parentheses.</translation>
    </message>
    <message>
        <source>公式样式:[第一列]*12(52+13)/(14-3)-[第三列]</source>
        <translation>Example: [第一列]*12(52+13)/(14-3)-[第三列]</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>正在生成预览，请稍候...</source>
        <translation>Making the preview, please wait...</translation>
    </message>
    <message>
        <source>打印预览设置</source>
        <translation>Print preview settings</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>行列设置</source>
        <translation>Rows and columns</translation>
    </message>
    <message>
        <source>统计/颜色</source>
        <translation>Totals and colours</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>居中打印</source>
        <translation>Centre on the page</translation>
    </message>
    <message>
        <source>打印标题：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>页眉文字：</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>页脚文字：</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>备注文字：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>页号位置：</source>
        <translation>Page number:</translation>
    </message>
    <message>
        <source>每页行数：</source>
        <translation>Rows per page:</translation>
    </message>
    <message>
        <source>(空为自动分页)</source>
        <translation>(empty: automatic)</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>(可空)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>纸张设置:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>线条类别:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>选择打印列</source>
        <translation>Columns to print</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>All</translation>
    </message>
    <message>
        <source>增加序号列</source>
        <translation>Add a number column</translation>
    </message>
    <message>
        <source>自定义列</source>
        <translation>Custom columns</translation>
    </message>
    <message>
        <source>列名</source>
        <translation>Column name</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>千分位分隔</source>
        <translation>Thousands separator</translation>
    </message>
    <message>
        <source>保留位数：</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>( -3至3 )</source>
        <translation>( -3 to 3 )</translation>
    </message>
    <message>
        <source>合计/统计行</source>
        <translation>Total row</translation>
    </message>
    <message>
        <source>不打印</source>
        <translation>None</translation>
    </message>
    <message>
        <source>打印合计</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>打印统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>选择统计列</source>
        <translation>Columns to total</translation>
    </message>
    <message>
        <source>保留位数:</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>背景颜色设置</source>
        <translation>Background colours</translation>
    </message>
    <message>
        <source>没有选择任何要删除的列名！</source>
        <translation>No column name is selected for deletion.</translation>
    </message>
    <message>
        <source>列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！</source>
        <translation>The columns are wider than the paper. OK prints them scaled down; Cancel lets you choose another paper.</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>打印列表</source>
        <translation>Print list</translation>
    </message>
    <message>
        <source>请输入文本，或读入文本，编辑完毕后请按下 Ctrl + 回车键返回：</source>
        <translation>Type or load the text, then press Ctrl + Enter to return:</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>打开文本文件(&amp;0)</source>
        <translation>Open a text file (&amp;0)</translation>
    </message>
    <message>
        <source>另存到文本文件(&amp;1)</source>
        <translation>Save to a text file (&amp;1)</translation>
    </message>
    <message>
        <source>确认(&amp;2)</source>
        <translation>OK (&amp;2)</translation>
    </message>
    <message>
        <source>取消(&amp;3)</source>
        <translation>Cancel (&amp;3)</translation>
    </message>
    <message>
        <source>选择文件(&amp;0)</source>
        <translation>Choose a file (&amp;0)</translation>
    </message>
    <message>
        <source>另存编辑框中的文本数据到文件：</source>
        <translation>Save the box's text to a file:</translation>
    </message>
    <message>
        <source>Win文本(*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>所有文档(*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>写出成功！</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>写出失败！</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>选择文件名：</source>
        <translation>Choose a file name:</translation>
    </message>
    <message>
        <source>读入文本：</source>
        <translation>Load text:</translation>
    </message>
    <message>
        <source>Win文本(*.txt);;所有文档(*)</source>
        <translation>Text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>选择操作方式</source>
        <translation>Choose how</translation>
    </message>
    <message>
        <source>请选择操作方式(输入对应的数字即可)：
0、覆盖被选文本或插入光标点；1、覆盖当前编辑框的所有数据；2、在当前编辑框的尾部加入；3、复制到剪辑板</source>
        <translation>Choose how to insert (type the number):
0. replace the selection or insert at the cursor; 1. replace everything in the box; 2. append to the box; 3. copy to the clipboard</translation>
    </message>
    <message>
        <source>未知的面板：%1（请用 0 到 18 或标签名，如 替换）</source>
        <translation>unknown panel: %1 (use 0 to 18 or a tab name such as 替换)</translation>
    </message>
    <message>
        <source>--set 需要 名称=值，收到的是：%1</source>
        <translation>--set needs NAME=VALUE, got: %1</translation>
    </message>
    <message>
        <source>--print-formula 需要 名称=公式，收到的是：%1</source>
        <translation>--print-formula needs NAME=FORMULA, got: %1</translation>
    </message>
    <message>
        <source>--export-encoding 只能是 utf-8 或 gbk，收到的是：%1</source>
        <translation>--export-encoding is utf-8 or gbk, got: %1</translation>
    </message>
    <message>
        <source>--export-line-end 只能是 lf 或 crlf，收到的是：%1</source>
        <translation>--export-line-end is lf or crlf, got: %1</translation>
    </message>
    <message>
        <source>未知的面板：%1</source>
        <translation>unknown panel: %1</translation>
    </message>
    <message>
        <source>--repair-names 运行“转换”面板，不能与其他 --panel 同用</source>
        <translation>--repair-names runs the panel 转换: it cannot be combined with another --panel</translation>
    </message>
    <message>
        <source>%1 需要一个值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 不带值</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>未知的选项：%1（见 --help）</source>
        <translation>unknown option: %1 (see --help)</translation>
    </message>
    <message>
        <source>--print-* 选项需要 --print-pdf 文件</source>
        <translation>the --print-* options need --print-pdf FILE</translation>
    </message>
    <message>
        <source>--print-count 与 --print-sum 不能同用（只有一行合计）</source>
        <translation>--print-count and --print-sum exclude each other (one total row)</translation>
    </message>
    <message>
        <source>--preset 与 --steps 不能同用（步骤文件就是“组合”面板的方案）</source>
        <translation>--preset and --steps exclude each other (a steps file is a preset of the panel 组合)</translation>
    </message>
    <message>
        <source>--journal 把更名记录到磁盘，需要 --apply</source>
        <translation>--journal records a run on disk: it needs --apply</translation>
    </message>
    <message>
        <source>--export-encoding 与 --export-line-end 需要 --export 文件</source>
        <translation>--export-encoding and --export-line-end need --export FILE</translation>
    </message>
    <message>
        <source>用法：quorvane-cli [选项] 路径...
      命令 | quorvane-cli [选项]
      quorvane-cli --undo 日志 | --undo-run 编号 | --history [--json]
      quorvane-cli --list-controls [面板]

把每个路径读入列表（目录给出其中的文件，然后是其子目录），经过配置文件中保存的输入过滤，
勾选每一行，以预览方式运行一个面板，并为每行输出一行：当前名称、一个 TAB、预览单元格。
面板 7（属性）输出属性单元格，面板 8（时间）输出三个时间单元格；加 --apply 后，面板 13（路径）
输出每个项目现在的位置。面板 16（创建）不需要路径。没有给出路径而标准输入不是终端时，
从标准输入逐行读取路径。运行摘要写到标准错误；长时间运行时，若标准错误是终端，
会在那里显示一行进度。

选项与路径可按任意顺序给出；&quot;--opt=值&quot; 与 &quot;--opt 值&quot; 相同，短选项可以合写（&quot;-rq0&quot;），
&quot;--&quot; 之后的每个参数都是路径。

每行中名称里的反斜杠、TAB、换行和回车写成 \\、\t、\n 和 \r，因此每行就是一行列表，
每个 TAB 分隔两个单元格。不是有效 UTF-8 的名称按原字节写出，因此输出中的目录与名称能在
磁盘上找到它。

选项：
  -p, --panel N          面板：0 到 18 或标签名
                         （过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则
                          路径 文本 分割 创建 元变量 组合）；不加时为 --preset 保存时的
                         面板，否则为 替换
  -s, --set 名称=值      设置面板窗口的一个控件（可重复）；布尔值写成 真/假、true/false
                         或 1/0，组合框用序号，日期写成 YYYY-MM-DD
  --preset 名称|文件     在保存的设置之上载入一个方案（由窗口的“方案”菜单或 --save-preset
                         保存），先于 --panel 和 --set，后两者仍可覆盖它；本版本不认识的
                         键会在标准错误中列出并跳过
  --steps 文件           运行该文件中保存的步骤列表（“组合”面板的方案）
  --save-preset 名称     把面板经 --preset 和 --set 之后的设置以该名称保存为方案（替换同名
                         方案），存于 $XDG_CONFIG_HOME/Quorvane/方案/名称.ini
  --list-presets         输出已保存方案的名称，每行一个
  --ini 文件             从该文件而不是用户的 Quorvane.ini 读取设置
  --save                 把设置（含 --set 的更改）写回 INI 文件；不加则不写任何 INI 文件
  -r, --recursive        进入子目录（即“遍历子目录”）
  --apply                修改文件（执行更名）而不是预览
  --journal 文件         与 --apply 同用：每项更改发生时记录到该文件（文件在第一项更改
                         之前创建，无法创建时拒绝运行）；被终止或中断的运行留下的日志
                         仍然可用
  --undo 文件            撤销该文件记录的更名，从最新的更改开始；已不是当初所改项目的
                         条目会被跳过并报告；一份日志只能撤销一次，也不会在另一个更名
                         或撤销占用它时撤销
  --history              列出更名历史，最新的在前：编号、开始时间、面板、目录、更改数、
                         状态（TSV，加 --json 则为 JSON 对象）
  --undo-run 编号        撤销历史中的一次更名；之后的更名又改过的条目会被跳过，并以那次
                         更名为原因
  --no-history           与 --apply 同用：这次更名不记入更名历史（每次 --apply 默认都会
                         记入 $XDG_STATE_HOME/Quorvane）
  --import 文件          另外读入该文件列出的路径，每行一个（LF 或 CR LF；每行各自为
                         UTF-8 或 GB18030；相对路径从当前目录算起）；&quot;-&quot; 或管道从标准
                         输入读取列表。不指向任何项目的行会在标准错误中报告，并使退出
                         状态为 1
  -0, --null             列出的路径以 NUL 字节而不是换行分隔
                         （find -print0 | quorvane-cli -0）
  -q, --quiet            不输出摘要、提示和进度行；只输出各行与错误
  --hidden               也从目录读入名称以 &quot;.&quot; 开头的项目
                         （即桌面程序的“显示隐藏文件”选项）
  --json                 每行输出一个 JSON 对象而不是 TSV：
                         {&quot;name&quot;, &quot;folder&quot;, &quot;preview&quot; 或 &quot;new_name&quot;, &quot;status&quot;, &quot;error&quot;}；
                         status 为 &quot;preview&quot;、&quot;renamed&quot;、&quot;unchanged&quot; 或 &quot;failed&quot;；名称中
                         不是有效 UTF-8 的字节写成 \udcXX（XX 为其值），Python 的
                         os.fsencode(json.loads(...)) 可把它还原；修复乱码名称时还有
                         &quot;encoding&quot;（名称字节原来的编码，没有可读的解读时为 null）、
                         &quot;misread_as&quot;（工具误用来解码的代码页）和 &quot;possible&quot;（得分同样高的
                         其他解读：请检查该行）
  --repair-names         让乱码名称恢复可读：即带“修复乱码”的“转换”面板
                         （GBK、Big5 和 Shift-JIS 字节；被压缩工具及代码页 437、850、1252
                         或 Latin-1 弄乱的名称；两次编码的 UTF-8）
  --export 文件          运行之后按配置文件中保存的导出形式把列表写入该文件
                         （导出 节；默认为完整路径）
  --export-encoding E    导出文件的编码：gbk（GB18030）或 utf-8；默认为配置文件中保存的
                         编码（导出/文件编码，未改动时为 GBK）
  --export-line-end L    行之间用 crlf 或 lf；默认 gbk 用 crlf，utf-8 用 lf
  --print-pdf 文件       运行之后把勾选的行作为表格报表打印到该 PDF 文件，使用配置文件
                         旁 打印配置.txt 中保存的选项（标题、页眉与页脚 &quot;左|中|右&quot;、页号、
                         纸张、序号列、颜色）；不需要显示器
  --print-column 标题    要打印的列表列（可重复；默认为显示的列）；还有 序号 和
                         文件大小(字节)，即以字节数表示的大小
  --print-formula 名称=公式
                         计算列，如 千字节=[文件大小(字节)]/1024（可重复）；对数字和
                         [列] 单元格使用 + - * / 和括号
  --print-sum 标题       对该列求和的统计行（可重复）
  --print-count          统计记录数的合计行
  --list-controls [P]    输出所有面板或面板 P 的控件（名称、类型、默认值、INI 位置）
  -h, --help             本说明
  -V, --version          程序的版本

退出状态：每个项目都完成时为 0；有项目失败（其记录在标准错误中，或有导入行不指向任何
项目）或无法写出输出时为 1；用法错误、未知的控件名、无法运行的面板或无法创建的日志为 2；
预览的读取方提前停止（`| head`）时为 141。Ctrl-C（SIGINT）或 SIGTERM 会在两个项目之间
停止运行，补全日志，并以 130 或 143 退出。

示例：
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ ~/Pictures
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ --apply --journal /tmp/run.journal ~/Pictures
  quorvane-cli --undo /tmp/run.journal
  quorvane-cli --history; quorvane-cli --undo-run 1765645200000-4242-1
  quorvane-cli --repair-names --apply --journal repair.json -r ~/下载/解压
  quorvane-cli --panel 递增 --set 单选框新前缀递增=真 --set 编辑框新前缀=歌曲_ -r ~/Music
  quorvane-cli --panel 路径 --set 组合框目录操作=1 --apply ~/Music
  quorvane-cli --panel 分割 --set 编辑框分割参数=1048576 --apply big.log
  quorvane-cli --panel 创建 --set 选择框动态路径=真 --set 编辑框动态路径=/tmp/t/*.txt --set 编辑框创建上限=3 --apply
  find . -name '*.jpg' &gt; list.txt; quorvane-cli --import list.txt --export names.txt
  find . -name '*.log' | quorvane-cli --panel 替换 --set 编辑框替换源=.log --json
  find . -name 'IMG_*' -print0 | quorvane-cli -0q --panel=替换 --set=编辑框替换源=IMG_ -s 编辑框替换标=照片_
  quorvane-cli --list-controls 替换
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --save-preset 照片; quorvane-cli --preset 照片 ~/Pictures
  quorvane-cli --steps 整理歌曲.ini --apply ~/Music
  quorvane-cli --print-pdf list.pdf --print-formula 两倍=[序号]*2 --print-sum 两倍 ~/Music
</source>
        <translation>Usage: quorvane-cli [options] PATH...
       COMMAND | quorvane-cli [options]
       quorvane-cli --undo JOURNAL | --undo-run ID | --history [--json]
       quorvane-cli --list-controls [PANEL]

Loads each PATH into the list (a folder gives its files, then its sub-folders), through the
input filter stored in the settings file, checks every row, runs one panel as a preview and
prints one line per row: the current name, a TAB, the preview cell. Panel 7 (属性) prints the
attribute cell instead, panel 8 (时间) the three time cells; after --apply, panel 13 (路径)
prints where each entry is now. Panel 16 (创建) takes no PATH. Without a PATH, the paths are
read from standard input, one per line, when it is not a terminal. The run's summary goes to
standard error; while a long run works, a progress line is drawn there when it is a terminal.

Options and paths may come in any order; &quot;--opt=value&quot; and &quot;--opt value&quot; are the same, short
options bundle (&quot;-rq0&quot;), and every argument after &quot;--&quot; is a path.

In each line a backslash, TAB, newline or carriage return inside a name is written as \\, \t,
\n or \r, so every line is one row and every TAB separates two cells. A name that is not valid
UTF-8 is written as its own bytes, so a folder and a name from the output find it on disk.

Options:
  -p, --panel N          the panel: 0 to 18 or the tab's name
                         (过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则
                          路径 文本 分割 创建 元变量 组合); without it the panel a
                         --preset was saved from, else 替换
  -s, --set NAME=VALUE   set one control of the panel window (repeatable); booleans as
                         真/假, true/false or 1/0, combo boxes by index, dates YYYY-MM-DD
  --preset NAME|FILE     load a preset (saved by the window's Presets menu or --save-preset)
                         over the stored settings, before --panel and --set, which still
                         override it; keys this version does not know are listed on
                         standard error and skipped
  --steps FILE           run the list of steps saved in FILE (a preset of the panel 组合)
  --save-preset NAME     save the panel's settings as they stand after --preset and --set
                         under NAME (replacing a preset of that name), in
                         $XDG_CONFIG_HOME/Quorvane/方案/NAME.ini
  --list-presets         print the names of the saved presets, one per line
  --ini FILE             read the settings from FILE instead of the user's Quorvane.ini
  --save                 write the settings (with the --set changes) back to the INI file;
                         without it nothing is written to any INI file
  -r, --recursive        descend into sub-folders (as &quot;遍历子目录&quot;)
  --apply                change the files (a rename run) instead of previewing
  --journal FILE         with --apply: record every change in FILE as it is made (the file
                         is created before the first change; a run is refused when it
                         cannot be); a killed or interrupted run leaves a usable journal
  --undo FILE            undo the run recorded in FILE, newest change first; an entry that
                         is no longer the one the run changed is skipped and reported; a
                         journal is undone only once, and never while another run or undo
                         holds it
  --history              list the run history, newest first: id, start time, panel, folder,
                         changes, state (TSV, or JSON objects with --json)
  --undo-run ID          undo a run of the history; entries that a later run changed again
                         are skipped with the later run as the reason
  --no-history           with --apply: keep this run out of the run history (every --apply
                         run is recorded there by default, in $XDG_STATE_HOME/Quorvane)
  --import FILE          also load the paths listed in FILE, one per line (LF or CR LF;
                         each line UTF-8 or GB18030 on its own; relative lines are taken
                         from the current folder); &quot;-&quot; or a pipe reads the list from
                         standard input. Lines that name nothing are reported on standard
                         error and make the exit status 1
  -0, --null             the listed paths are separated by NUL bytes, not lines
                         (find -print0 | quorvane-cli -0)
  -q, --quiet            no summary, notices or progress line; rows and errors only
  --hidden               also load entries whose names start with &quot;.&quot; from folders
                         (as the option 显示隐藏文件 of the desktop program)
  --json                 print one JSON object per row instead of TSV:
                         {&quot;name&quot;, &quot;folder&quot;, &quot;preview&quot; or &quot;new_name&quot;, &quot;status&quot;, &quot;error&quot;};
                         status is &quot;preview&quot;, &quot;renamed&quot;, &quot;unchanged&quot; or &quot;failed&quot;; a byte of
                         a name that is not valid UTF-8 is written as \udcXX (XX its value),
                         which Python's os.fsencode(json.loads(...)) turns back into it;
                         with the repair of garbled names also &quot;encoding&quot; (what the name's
                         bytes were written in, null when none reads well), &quot;misread_as&quot;
                         (the code pages a tool decoded them with) and &quot;possible&quot; (other
                         readings that scored as well: check the row)
  --repair-names         make garbled names readable: the panel 转换 with &quot;修复乱码&quot;
                         (GBK, Big5 and Shift-JIS bytes; names garbled by archive tools
                         and by code pages 437, 850, 1252 or Latin-1; twice-encoded UTF-8)
  --export FILE          after the run, write the list to FILE in the export form stored in
                         the settings file (section 导出; full paths by default)
  --export-encoding E    the export file's encoding: gbk (GB18030) or utf-8; by default the
                         one stored in the settings file (导出/文件编码, GBK unless changed)
  --export-line-end L    crlf or lf between the lines; by default crlf for gbk and lf for
                         utf-8
  --print-pdf FILE       after the run, print the checked rows as a table report to the PDF
                         FILE, with the options stored in 打印配置.txt beside the settings
                         file (title, header and footer &quot;左|中|右&quot;, page numbers, paper,
                         sequence column, colours); needs no display
  --print-column TITLE   a list column to print (repeatable; default: the shown columns);
                         also 序号 and 文件大小(字节), the size as a number of bytes
  --print-formula NAME=FORMULA
                         a computed column, e.g. 千字节=[文件大小(字节)]/1024 (repeatable);
                         + - * / and parentheses over numbers and [column] cells
  --print-sum TITLE      a statistics row summing this column (repeatable)
  --print-count          a total row counting the records
  --list-controls [P]    print the controls (name, kind, default, INI place) of all panels
                         or of panel P
  -h, --help             this text
  -V, --version          the program's version

Exit status: 0 when every entry went through, 1 when some failed (their log on standard
error, an import line named nothing) or the output could not be written, 2 for a usage error,
an unknown control name, a panel that cannot run or a journal that cannot be created, 141
when the reader of a preview stopped early (`| head`). Ctrl-C (SIGINT) or SIGTERM stops the
run between two entries, completes the journal and exits with 130 or 143.

Examples:
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ ~/Pictures
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ --apply --journal /tmp/run.journal ~/Pictures
  quorvane-cli --undo /tmp/run.journal
  quorvane-cli --history; quorvane-cli --undo-run 1765645200000-4242-1
  quorvane-cli --repair-names --apply --journal repair.json -r ~/下载/解压
  quorvane-cli --panel 递增 --set 单选框新前缀递增=真 --set 编辑框新前缀=歌曲_ -r ~/Music
  quorvane-cli --panel 路径 --set 组合框目录操作=1 --apply ~/Music
  quorvane-cli --panel 分割 --set 编辑框分割参数=1048576 --apply big.log
  quorvane-cli --panel 创建 --set 选择框动态路径=真 --set 编辑框动态路径=/tmp/t/*.txt --set 编辑框创建上限=3 --apply
  find . -name '*.jpg' &gt; list.txt; quorvane-cli --import list.txt --export names.txt
  find . -name '*.log' | quorvane-cli --panel 替换 --set 编辑框替换源=.log --json
  find . -name 'IMG_*' -print0 | quorvane-cli -0q --panel=替换 --set=编辑框替换源=IMG_ -s 编辑框替换标=照片_
  quorvane-cli --list-controls 替换
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --save-preset 照片; quorvane-cli --preset 照片 ~/Pictures
  quorvane-cli --steps 整理歌曲.ini --apply ~/Music
  quorvane-cli --print-pdf list.pdf --print-formula 两倍=[序号]*2 --print-sum 两倍 ~/Music
</translation>
    </message>
    <message>
        <source>%1：这份日志已经撤销过</source>
        <translation>%1: this journal was already undone</translation>
    </message>
    <message>
        <source>%1：这份日志的更名或撤销仍在进行，请在它结束后再试</source>
        <translation>%1: a run or an undo of this journal is still going; try again when it has ended</translation>
    </message>
    <message>
        <source>恢复 %1 项，失败 %2 项</source>
        <translation>restored %1, failed %2</translation>
    </message>
    <message>
        <source>更名历史中没有 %1（见 --history）</source>
        <translation>no run %1 in the run history (see --history)</translation>
    </message>
    <message>
        <source>表格比纸宽，已缩放到纸宽</source>
        <translation>the table is wider than the paper and is scaled to fit</translation>
    </message>
    <message>
        <source>无法写入报表：%1</source>
        <translation>cannot write the report: %1</translation>
    </message>
    <message>
        <source>%1 行共 %2 页，已写入 %3</source>
        <translation>%1 rows on %2 pages written to %3</translation>
    </message>
    <message>
        <source>没有方案 %1（见 --list-presets）</source>
        <translation>no preset %1 (see --list-presets)</translation>
    </message>
    <message>
        <source>%1 里没有步骤列表（它不是“组合”面板的方案）</source>
        <translation>%1 holds no list of steps (it is not a preset of the panel 组合)</translation>
    </message>
    <message>
        <source>%1：跳过了本版本不认识的设置：</source>
        <translation>%1: skipped what this version does not know:</translation>
    </message>
    <message>
        <source>没有这个文件或目录：%1</source>
        <translation>no such file or folder: %1</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>标准输入</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1：指向的项目不存在：%2</source>
        <translation>%1: names nothing: %2</translation>
    </message>
    <message>
        <source>%1：%2 项中有 %3 项指向的项目不存在</source>
        <translation>%1: %3 of %2 entries name nothing</translation>
    </message>
    <message>
        <source>您选择的文件格式错误或没有内容！导入失败！</source>
        <translation>the file has the wrong format or is empty; nothing was imported</translation>
    </message>
    <message>
        <source>无法把列表写入 %1</source>
        <translation>cannot write the list to %1</translation>
    </message>
    <message>
        <source>已中断；最后处理的项目之后的项目保持原样</source>
        <translation>interrupted; the entries after the last one handled were left as they are</translation>
    </message>
    <message>
        <source>无法写入日志，更名已停止</source>
        <translation>the run stopped because its journal could not be written</translation>
    </message>
    <message>
        <source>无法写出结果：%1</source>
        <translation>cannot write the output: %1</translation>
    </message>
    <message>
        <source>警告：--set %1：%2</source>
        <translation>warning: --set %1: %2</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>cannot write the settings file: %1</translation>
    </message>
    <message>
        <source>方案 %1 已保存到 %2</source>
        <translation>saved preset %1 in %2</translation>
    </message>
    <message>
        <source>没有给出路径（见 --help）</source>
        <translation>no PATH given (see --help)</translation>
    </message>
    <message>
        <source>无事可做：列表是空的</source>
        <translation>nothing to do: the list is empty</translation>
    </message>
    <message>
        <source>创建日期</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>访问日期</source>
        <translation>Accessed</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>我的文档</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>我的收藏夹</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>系统桌面</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>系统字体</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>开始菜单组</source>
        <translation>Start menu</translation>
    </message>
    <message>
        <source>程序菜单组</source>
        <translation>Programs menu</translation>
    </message>
    <message>
        <source>启动菜单组</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>程序数据目录</source>
        <translation>Application data</translation>
    </message>
    <message>
        <source>Windows安装目录</source>
        <translation>System folder</translation>
    </message>
    <message>
        <source>Windows系统目录</source>
        <translation>System programs folder</translation>
    </message>
    <message>
        <source>临时文件目录</source>
        <translation>Temporary folder</translation>
    </message>
    <message>
        <source>&amp;8、移动文件</source>
        <translation>&amp;8. Move files</translation>
    </message>
    <message>
        <source>&amp;9、复制文件</source>
        <translation>&amp;9. Copy files</translation>
    </message>
    <message>
        <source>&amp;1、删除文件</source>
        <translation>&amp;1. Delete files</translation>
    </message>
    <message>
        <source>&amp;2、创建链接</source>
        <translation>&amp;2. Create links</translation>
    </message>
    <message>
        <source>&amp;3、打开文件</source>
        <translation>&amp;3. Open</translation>
    </message>
    <message>
        <source>&amp;4、定位文件</source>
        <translation>&amp;4. Show in folder</translation>
    </message>
    <message>
        <source>&amp;5、访问上级</source>
        <translation>&amp;5. Open the parent folder</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>更名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>读入</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>不选</source>
        <translation>None</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>调节</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;1、关闭系统并断开电源</source>
        <translation>&amp;1. Power off</translation>
    </message>
    <message>
        <source>&amp;2、关闭系统然后重新启动</source>
        <translation>&amp;2. Restart</translation>
    </message>
    <message>
        <source>&amp;3、注销当前用户</source>
        <translation>&amp;3. Log out</translation>
    </message>
    <message>
        <source>&amp;4、让系统处于随时可恢复的休眠状态</source>
        <translation>&amp;4. Suspend</translation>
    </message>
    <message>
        <source>&amp;5、让系统就像动物一样冬眠</source>
        <translation>&amp;5. Hibernate</translation>
    </message>
    <message>
        <source>注意：“休眠”把系统挂起到内存，“冬眠”把系统挂起到硬盘，冬眠需要系统已配置足够的交换空间。<byte value="xd"/>
<byte value="xd"/>
在有些时候因为某些因素的阻碍会导致关闭失败，这时您就需要在单击菜单命令的同时按下Ctrl键来强制关闭！<byte value="xd"/>
<byte value="xd"/>
默认情况下在您单击关闭系统菜单命令时，程序都会弹出信息框来询问您是否确定操作，如果您不愿意每次都提示，可以勾选【以上操作都不予询问】菜单项，这样以后就不会再提示啦！</source>
        <translation>Note: “Suspend” keeps the system in memory, “Hibernate” writes it to disk; hibernating needs enough swap space.<byte value="xd"/>
<byte value="xd"/>
Sometimes something keeps the system from shutting down; then hold Ctrl while you click the menu item to force it.<byte value="xd"/>
<byte value="xd"/>
By default the program asks before each of these actions; to stop the questions, check the menu item “Never ask for the above”.</translation>
    </message>
    <message>
        <source>&amp;1、蓝色海洋</source>
        <translation>&amp;1. Ocean blue</translation>
    </message>
    <message>
        <source>&amp;2、灰色水泥</source>
        <translation>&amp;2. Cement grey</translation>
    </message>
    <message>
        <source>&amp;3、雅绿树林</source>
        <translation>&amp;3. Forest green</translation>
    </message>
    <message>
        <source>&amp;4、粉红女孩</source>
        <translation>&amp;4. Pink</translation>
    </message>
    <message>
        <source>&amp;5、青春四射</source>
        <translation>&amp;5. Sunny orange</translation>
    </message>
    <message>
        <source>&amp;6、古朴纯然</source>
        <translation>&amp;6. Antique</translation>
    </message>
    <message>
        <source>歌名 = #1+</source>
        <translation>Title = #1+</translation>
    </message>
    <message>
        <source>演唱 = #2+</source>
        <translation>Artist = #2+</translation>
    </message>
    <message>
        <source>原创 = #3+</source>
        <translation>Original artist = #3+</translation>
    </message>
    <message>
        <source>作曲 = #4+</source>
        <translation>Composer = #4+</translation>
    </message>
    <message>
        <source>专辑 = #5+</source>
        <translation>Album = #5+</translation>
    </message>
    <message>
        <source>年代 = #6+</source>
        <translation>Year = #6+</translation>
    </message>
    <message>
        <source>注释 = #7+</source>
        <translation>Comment = #7+</translation>
    </message>
    <message>
        <source>歌词 = #8+</source>
        <translation>Lyrics = #8+</translation>
    </message>
    <message>
        <source>音轨 = #9+</source>
        <translation>Track = #9+</translation>
    </message>
    <message>
        <source>流派 = #00+</source>
        <translation>Genre = #00+</translation>
    </message>
    <message>
        <source>链接 = #01+</source>
        <translation>URL = #01+</translation>
    </message>
    <message>
        <source>版权 = #02+</source>
        <translation>Copyright = #02+</translation>
    </message>
    <message>
        <source>编码 = #03+</source>
        <translation>Encoded by = #03+</translation>
    </message>
    <message>
        <source>时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>把所选面板现在的设置作为一步加到最后</source>
        <translation>Add the chosen panel's current settings as the last step</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>在该步骤的面板里显示并修改它的设置；回到“组合”面板即存回</source>
        <translation>Show and change the step's settings in its own panel; going back to “Steps” keeps them</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>把所选步骤提前一步</source>
        <translation>Move the chosen step one place up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>把所选步骤推后一步</source>
        <translation>Move the chosen step one place down</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>从列表中移除所选步骤</source>
        <translation>Remove the chosen step from the list</translation>
    </message>
    <message>
        <source>标题行颜色：</source>
        <translation>Title row:</translation>
    </message>
    <message>
        <source>奇数行颜色：</source>
        <translation>Odd rows:</translation>
    </message>
    <message>
        <source>偶数行颜色：</source>
        <translation>Even rows:</translation>
    </message>
    <message>
        <source>细线表格</source>
        <translation>Thin grid</translation>
    </message>
    <message>
        <source>粗框表格</source>
        <translation>Grid with a bold frame</translation>
    </message>
    <message>
        <source>只有横线</source>
        <translation>Rows only</translation>
    </message>
    <message>
        <source>只有外框</source>
        <translation>Frame only</translation>
    </message>
    <message>
        <source>默认颜色</source>
        <translation>Default colours</translation>
    </message>
    <message>
        <source>自带配色</source>
        <translation>Built-in colours</translation>
    </message>
    <message>
        <source>自定义行</source>
        <translation>Custom rows</translation>
    </message>
    <message>
        <source> 毫秒</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> min</translation>
    </message>
    <message>
        <source> 时</source>
        <translation> h</translation>
    </message>
    <message>
        <source>无法读取文件时间</source>
        <translation>Cannot read the file times</translation>
    </message>
    <message>
        <source>返回文件的完整路径，如 /home/user/照片/旅行.jpg。</source>
        <translation>Returns the file's full path, such as /home/user/照片/旅行.jpg.</translation>
    </message>
    <message>
        <source>返回文件所在的目录，尾部不含“/”，如 /home/user/照片。</source>
        <translation>Returns the folder the file is in, without a trailing “/”, such as /home/user/照片.</translation>
    </message>
    <message>
        <source>返回文件的父目录，尾部不含“/”，如 /home/user/照片。</source>
        <translation>Returns the file's parent folder, without a trailing “/”, such as /home/user/照片.</translation>
    </message>
    <message>
        <source>返回父目录的上一级目录，尾部不含“/”，如 /home/user。</source>
        <translation>Returns the folder above the parent folder, without a trailing “/”, such as /home/user.</translation>
    </message>
    <message>
        <source>返回文件所在目录的名称（不含路径），如 照片。</source>
        <translation>Returns the name of the file's folder (without its path), such as 照片.</translation>
    </message>
    <message>
        <source>返回含扩展名的文件名，如 旅行.jpg。</source>
        <translation>Returns the file name with its extension, such as 旅行.jpg.</translation>
    </message>
    <message>
        <source>返回不含扩展名的主名，如 旅行。</source>
        <translation>Returns the base name without the extension, such as 旅行.</translation>
    </message>
    <message>
        <source>返回不含“.”的扩展名，如 jpg。</source>
        <translation>Returns the extension without the “.”, such as jpg.</translation>
    </message>
    <message>
        <source>返回文件名（不含目录）的 MD5 摘要，如文件名 abc 返回 900150983cd24fb0d6963f7d28e17f72。</source>
        <translation>Returns the MD5 digest of the file name (without the folder); the name abc gives 900150983cd24fb0d6963f7d28e17f72.</translation>
    </message>
    <message>
        <source>返回文件全部内容的 MD5 摘要，空文件或无法读取时为 0，如内容为 abc 返回 900150983cd24fb0d6963f7d28e17f72。</source>
        <translation>Returns the MD5 digest of the whole file content, 0 for an empty or unreadable file; the content abc gives 900150983cd24fb0d6963f7d28e17f72.</translation>
    </message>
    <message>
        <source>返回文件大小的字节数，是不带单位的纯数字，如 2048。</source>
        <translation>Returns the file size in bytes, a plain number without unit, such as 2048.</translation>
    </message>
    <message>
        <source>返回换算单位后的文件大小，如 2 KB。</source>
        <translation>Returns the file size with a unit, such as 2 KB.</translation>
    </message>
    <message>
        <source>返回文件属性值的十进制数，如只读且存档的文件为 33。</source>
        <translation>Returns the attribute value as a decimal number; a read-only, archived file gives 33.</translation>
    </message>
    <message>
        <source>返回文件属性的文字，如 只读,存档。</source>
        <translation>Returns the attributes as words, such as 只读,存档.</translation>
    </message>
    <message>
        <source>返回文件类型的描述，如 JPEG 图像。</source>
        <translation>Returns the description of the file type, such as JPEG image.</translation>
    </message>
    <message>
        <source>返回字体文件里的字体名称，不是字体文件时为空，如 DejaVu Sans。</source>
        <translation>Returns the font name inside a font file, empty for other files, such as DejaVu Sans.</translation>
    </message>
    <message>
        <source>返回照片的拍摄年份（取自 EXIF，无拍摄数据时为空），如 2024。</source>
        <translation>Returns the year the photo was taken (from EXIF, empty without it), such as 2024.</translation>
    </message>
    <message>
        <source>返回照片拍摄时间所在的季度，1 至 4，如 5 月拍摄的返回 2。</source>
        <translation>Returns the quarter the photo was taken in, 1 to 4; May gives 2.</translation>
    </message>
    <message>
        <source>返回照片的拍摄月份，不补零，如 5。</source>
        <translation>Returns the month the photo was taken, without a leading zero, such as 5.</translation>
    </message>
    <message>
        <source>返回拍摄日期是当月的第几周，1 至 5，如 8 日返回 2。</source>
        <translation>Returns the week of the month the photo was taken, 1 to 5; the 8th gives 2.</translation>
    </message>
    <message>
        <source>返回照片的拍摄日，不补零，如 1。</source>
        <translation>Returns the day the photo was taken, without a leading zero, such as 1.</translation>
    </message>
    <message>
        <source>返回照片拍摄时间的小时，0 至 23，如 14。</source>
        <translation>Returns the hour the photo was taken, 0 to 23, such as 14.</translation>
    </message>
    <message>
        <source>返回照片拍摄时间的分钟，如 30。</source>
        <translation>Returns the minute the photo was taken, such as 30.</translation>
    </message>
    <message>
        <source>返回照片拍摄时间的秒，如 5。</source>
        <translation>Returns the second the photo was taken, such as 5.</translation>
    </message>
    <message>
        <source>返回拍摄日期的星期，星期一为 1，星期日为 7，如 3。</source>
        <translation>Returns the weekday the photo was taken, Monday 1 to Sunday 7, such as 3.</translation>
    </message>
    <message>
        <source>返回拍摄照片的相机品牌，如 Canon。</source>
        <translation>Returns the make of the camera, such as Canon.</translation>
    </message>
    <message>
        <source>返回拍摄照片的相机型号，如 Canon EOS R6。</source>
        <translation>Returns the camera model, such as Canon EOS R6.</translation>
    </message>
    <message>
        <source>返回按方向标记摆正后的图像宽度（像素），竖拍照片的宽度小于高度，如 4000。</source>
        <translation>Returns the image width in pixels once turned upright by its orientation; a portrait photo is narrower than tall, such as 4000.</translation>
    </message>
    <message>
        <source>返回按方向标记摆正后的图像高度（像素），如 3000。</source>
        <translation>Returns the image height in pixels once turned upright by its orientation, such as 3000.</translation>
    </message>
    <message>
        <source>返回音频（MP3、FLAC、Ogg、M4A、WAV 等）的播放时长（秒，四舍五入），如 205。</source>
        <translation>Returns the playing time of audio (MP3, FLAC, Ogg, M4A, WAV and others) in seconds, rounded, such as 205.</translation>
    </message>
    <message>
        <source>返回换算后的播放时长，如 3分25秒。</source>
        <translation>Returns the playing time with units, such as 3分25秒.</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>开启强大的过滤系统，对输入过程执行过滤</source>
        <translation>Filter the files as they are loaded</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>以递增为主，兼具其他增强功能，修改文件名的前缀和后缀</source>
        <translation>Number the files and change the base name and the extension</translation>
    </message>
    <message>
        <source>将文件名中的指定字符串替换为新字符串</source>
        <translation>Replace a text in the names with another</translation>
    </message>
    <message>
        <source>复合型，能根据文件名中某字符串或特定位置删除其两边字符串或将两边字符串调换</source>
        <translation>Delete or swap the text on either side of a given text or position</translation>
    </message>
    <message>
        <source>转换文件名中的数字、字母、繁简、内码等的</source>
        <translation>Convert digits, letter case, Chinese script and encoding in the names</translation>
    </message>
    <message>
        <source>对文件名中半角和全角的数字、字母、符号和所有字符进行清除</source>
        <translation>Remove half- and full-width digits, letters, symbols or any characters</translation>
    </message>
    <message>
        <source>在文件名中的任何位置和任意方向插入任意字符</source>
        <translation>Insert any text at any position of the names</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>修改文件的属性</source>
        <translation>Change the file attributes</translation>
    </message>
    <message>
        <source>修改文件名的创建时间、访问时间和修改时间</source>
        <translation>Change the created, accessed and modified times</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>MP3的ID3标签，支持四大子功能：读出标签、写入标签、转换标签、复制标签</source>
        <translation>MP3 ID3 tags: read, write, convert and copy tags</translation>
    </message>
    <message>
        <source>转换文件名中的汉字为拼音并按指定格式输出</source>
        <translation>Turn the Chinese characters of the names into pinyin</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>提取文本文件的指定行和网页文件的标题修改文件名</source>
        <translation>Name text files after a line and web pages after their title</translation>
    </message>
    <message>
        <source>正则</source>
        <translation>Regex</translation>
    </message>
    <message>
        <source>应用高级的正则表达式修改文件名</source>
        <translation>Rename with regular expressions</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>更改文件的目录路径</source>
        <translation>Move the files to another folder</translation>
    </message>
    <message>
        <source>在文本文件的特定位置追加新文本</source>
        <translation>Append text at a given place in text files</translation>
    </message>
    <message>
        <source>追加文本不允许预览！</source>
        <translation>Appending text has no preview.</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>首创中文元变量和首拼智能输入</source>
        <translation>Chinese meta-variables, typed by their pinyin initials</translation>
    </message>
    <message>
        <source>把几个面板按顺序组合成一次更名：一次预览、一次更名、一次撤销</source>
        <translation>Chain several panels into one rename: one preview, one rename, one undo</translation>
    </message>
    <message>
        <source>文件属性不可视</source>
        <translation>Attributes hidden</translation>
    </message>
    <message>
        <source>由于您隐藏了超级列表框的文件属性列，因此不能预览文件属性的实际修改效果。要想预览到效果，可通过菜单【选择显示或隐藏列】-【文件属性】来取消文件属性列的隐藏。</source>
        <translation>The attributes column of the file list is hidden, so the preview cannot show the attribute changes. To see them, show the column with the menu “Columns”-“Attributes”.</translation>
    </message>
    <message>
        <source>文件日期不可视</source>
        <translation>Dates hidden</translation>
    </message>
    <message>
        <source>由于您隐藏了超级列表框的文件日期列，因此不能预览文件日期的实际修改效果。要想预览到效果，可通过菜单【选择显示或隐藏列】-【创建日期】或【访问日期】或【修改日期】来取消文件日期列的隐藏。</source>
        <translation>The date columns of the file list are hidden, so the preview cannot show the date changes. To see them, show a column with the menu “Columns”-“Created”, “Accessed” or “Modified”.</translation>
    </message>
    <message>
        <source>“%1”面板尚未实现 (not built yet)</source>
        <translation>The “%1” panel is not built yet</translation>
    </message>
    <message>
        <source>正则表达式“%1”有误（第 %2 个字符）：%3</source>
        <translation>Error in the regular expression “%1” (at character %2): %3</translation>
    </message>
    <message>
        <source>第 %1 步（%2）：</source>
        <translation>Step %1 (%2): </translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>文件没有ID3标签</source>
        <translation>The file has no ID3 tag</translation>
    </message>
    <message>
        <source>没有选定文件</source>
        <translation>No file selected</translation>
    </message>
    <message>
        <source>您还没有选定列表框中的文件。<byte value="xd"/>
只有选定了之后才能判断歌词存在与否。</source>
        <translation>Select a file in the list first.<byte value="xd"/>
Only then can the program tell whether it has lyrics.</translation>
    </message>
    <message>
        <source>当前没有歌词！</source>
        <translation>No lyrics!</translation>
    </message>
    <message>
        <source>保存歌词</source>
        <translation>Save lyrics</translation>
    </message>
    <message>
        <source>路径过长，无法处理（</source>
        <translation>Path too long to handle (</translation>
    </message>
    <message>
        <source>无法读取目录</source>
        <translation>Cannot read the folder</translation>
    </message>
    <message>
        <source>无法设置属性</source>
        <translation>Cannot set the attributes</translation>
    </message>
    <message>
        <source>无法设置属性：文件不能带有目录属性</source>
        <translation>Cannot set the attributes: a file cannot have the folder attribute</translation>
    </message>
    <message>
        <source>无法取消隐藏属性：名称以“.”开头的文件总是隐藏的</source>
        <translation>Cannot clear the hidden attribute: a file whose name starts with “.” is always hidden</translation>
    </message>
    <message>
        <source>无法设置系统、存档或隐藏属性（文件系统不支持扩展属性 user.DOSATTRIB）</source>
        <translation>Cannot set the system, archive or hidden attribute (the file system does not support the extended attribute user.DOSATTRIB)</translation>
    </message>
    <message>
        <source>无法设置只读属性</source>
        <translation>Cannot set the read-only attribute</translation>
    </message>
    <message>
        <source>无法设置文件时间</source>
        <translation>Cannot set the file times</translation>
    </message>
    <message>
        <source>无法修改创建时间：此系统不能设置文件的创建时间</source>
        <translation>Cannot change the creation time: this system cannot set it</translation>
    </message>
    <message>
        <source>无法设置文件权限</source>
        <translation>Cannot set the permissions</translation>
    </message>
    <message>
        <source>无法创建目录</source>
        <translation>Cannot create the folder</translation>
    </message>
    <message>
        <source>无法创建文件</source>
        <translation>Cannot create the file</translation>
    </message>
    <message>
        <source>无法创建符号链接</source>
        <translation>Cannot create the symbolic link</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>无法读取文件：不是普通文件</source>
        <translation>Cannot read the file: not a regular file</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接指向的文件不存在</source>
        <translation>Cannot write the file: the symbolic link points to nothing</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>无法改写文件：符号链接指向的文件不存在</source>
        <translation>Cannot rewrite the file: the symbolic link points to nothing</translation>
    </message>
    <message>
        <source>文件是只读的，未改动</source>
        <translation>The file is read-only; left unchanged</translation>
    </message>
    <message>
        <source>改写的位置超出了文件末尾</source>
        <translation>The place to write lies beyond the end of the file</translation>
    </message>
    <message>
        <source>文件在读取之后被其他程序改动了，未改动</source>
        <translation>Another program changed the file after it was read; left unchanged</translation>
    </message>
    <message>
        <source>复制内容失败</source>
        <translation>Copying the content failed</translation>
    </message>
    <message>
        <source>读取源文件失败</source>
        <translation>Reading the source file failed</translation>
    </message>
    <message>
        <source>写入目标文件失败</source>
        <translation>Writing the target file failed</translation>
    </message>
    <message>
        <source>无法校验复制的文件</source>
        <translation>Cannot verify the copy</translation>
    </message>
    <message>
        <source>复制后的内容与原文件不一致</source>
        <translation>The copy differs from the original</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>Cannot create a temporary file</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>Cannot create a temporary folder</translation>
    </message>
    <message>
        <source>无法设置目标文件的权限</source>
        <translation>Cannot set the target file's permissions</translation>
    </message>
    <message>
        <source>无法设置目标文件的时间</source>
        <translation>Cannot set the target file's times</translation>
    </message>
    <message>
        <source>无法读取源文件</source>
        <translation>Cannot read the source file</translation>
    </message>
    <message>
        <source>无法创建目标文件</source>
        <translation>Cannot create the target file</translation>
    </message>
    <message>
        <source>无法读取符号链接</source>
        <translation>Cannot read the symbolic link</translation>
    </message>
    <message>
        <source>复制后的符号链接与原链接不一致</source>
        <translation>The copied symbolic link differs from the original</translation>
    </message>
    <message>
        <source>无法读取源目录</source>
        <translation>Cannot read the source folder</translation>
    </message>
    <message>
        <source>无法创建目标目录</source>
        <translation>Cannot create the target folder</translation>
    </message>
    <message>
        <source>无法设置目标目录的权限</source>
        <translation>Cannot set the target folder's permissions</translation>
    </message>
    <message>
        <source>无法设置目标目录的时间</source>
        <translation>Cannot set the target folder's times</translation>
    </message>
    <message>
        <source>无法复制设备、管道或套接字文件</source>
        <translation>Cannot copy a device, pipe or socket</translation>
    </message>
    <message>
        <source>无法把目录复制到它自己里面</source>
        <translation>Cannot copy a folder into itself</translation>
    </message>
    <message>
        <source>写入目标目录失败</source>
        <translation>Writing the target folder failed</translation>
    </message>
    <message>
        <source>无法移动到其他磁盘：原文件不能删除</source>
        <translation>Cannot move to another disk: the original cannot be deleted</translation>
    </message>
    <message>
        <source>无法改名</source>
        <translation>Cannot rename</translation>
    </message>
    <message>
        <source>无法改名，项目现在的名称是 </source>
        <translation>Cannot rename; the entry is now named </translation>
    </message>
    <message>
        <source>无法复制</source>
        <translation>Cannot copy</translation>
    </message>
    <message>
        <source>无法删除</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Reading the file failed</translation>
    </message>
    <message>
        <source>读取文件失败：文件在改写时变短了</source>
        <translation>Reading the file failed: it got shorter while being rewritten</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>无法写入文件：不是普通文件</source>
        <translation>Cannot write the file: not a regular file</translation>
    </message>
    <message>
        <source>追加写入失败，文件未改动</source>
        <translation>Appending failed; the file is unchanged</translation>
    </message>
    <message>
        <source>追加写入失败，只写入了一部分</source>
        <translation>Appending failed; only part was written</translation>
    </message>
    <message>
        <source>追加写入失败</source>
        <translation>Appending failed</translation>
    </message>
    <message>
        <source>写入文件失败，文件未改动</source>
        <translation>Writing the file failed; the file is unchanged</translation>
    </message>
    <message>
        <source>写入文件失败，文件可能已损坏</source>
        <translation>Writing the file failed; the file may be damaged</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接不属于当前用户</source>
        <translation>Cannot write the file: the symbolic link does not belong to you</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接指向的文件无法访问</source>
        <translation>Cannot write the file: the link's target cannot be reached</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接指向的文件不属于当前用户</source>
        <translation>Cannot write the file: the link's target does not belong to you</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接在写入时被改动</source>
        <translation>Cannot write the file: the symbolic link changed while writing</translation>
    </message>
    <message>
        <source>无法使用目录：它不是当前用户的目录（可能是一个符号链接）</source>
        <translation>Cannot use the folder: it is not yours (it may be a symbolic link)</translation>
    </message>
    <message>
        <source>文件正被另一个任务使用</source>
        <translation>The file is in use by another task</translation>
    </message>
    <message>
        <source> 合计共 %1 条记录</source>
        <translation> Total: %1 records</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>[%1]（整节）</source>
        <translation>[%1] (whole section)</translation>
    </message>
    <message>
        <source>无法建立方案文件夹 %1：%2</source>
        <translation>Cannot create the preset folder %1: %2</translation>
    </message>
    <message>
        <source>无法读取方案文件 %1</source>
        <translation>Cannot read the preset file %1</translation>
    </message>
    <message>
        <source>方案文件 %1 里没有本程序认识的面板设置</source>
        <translation>The preset file %1 holds no panel settings this program knows</translation>
    </message>
    <message>
        <source>方案名称不能为空</source>
        <translation>The preset name cannot be empty</translation>
    </message>
    <message>
        <source>这个面板没有可保存的设置</source>
        <translation>This panel has no settings to save</translation>
    </message>
    <message>
        <source>无法写入方案文件 %1：%2</source>
        <translation>Cannot write the preset file %1: %2</translation>
    </message>
    <message>
        <source>无法把方案“%1”改名为“%2”</source>
        <translation>Cannot rename the preset “%1” to “%2”</translation>
    </message>
    <message>
        <source>无法把方案“%1”改名为“%2”：%3</source>
        <translation>Cannot rename the preset “%1” to “%2”: %3</translation>
    </message>
    <message>
        <source>无法删除方案“%1”</source>
        <translation>Cannot delete the preset “%1”</translation>
    </message>
    <message>
        <source>无法删除方案“%1”：%2</source>
        <translation>Cannot delete the preset “%1”: %2</translation>
    </message>
    <message>
        <source>选项“%1”只接受 真/假、true/false 或 1/0，而不是“%2”</source>
        <translation>The option “%1” takes 真/假, true/false or 1/0, not “%2”</translation>
    </message>
    <message>
        <source>选项“%1”的值不能含换行</source>
        <translation>The value of the option “%1” cannot contain a line break</translation>
    </message>
    <message>
        <source>[%1] %2：未知的面板“%3”</source>
        <translation>[%1] %2: unknown panel “%3”</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>Cannot read</translation>
    </message>
    <message>
        <source>Thunar 的自定义动作文件的根元素不是 actions，未改动</source>
        <translation>Thunar's custom actions file does not have actions as its root element; left unchanged</translation>
    </message>
    <message>
        <source>程序路径无效：</source>
        <translation>Invalid program path: </translation>
    </message>
    <message>
        <source>程序路径含有 %，无法写入 Nemo 动作</source>
        <translation>The program path contains %, which a Nemo action cannot hold</translation>
    </message>
    <message>
        <source>程序路径不是 UTF-8，无法写入 Thunar 自定义动作</source>
        <translation>The program path is not UTF-8, which a Thunar custom action cannot hold</translation>
    </message>
    <message>
        <source>已有同名文件，不是本程序写入的，未覆盖：</source>
        <translation>A file of that name exists that this program did not write; not overwritten: </translation>
    </message>
    <message>
        <source>非文本文件，不能追加</source>
        <translation>Not a text file; cannot append</translation>
    </message>
    <message>
        <source>追加完毕</source>
        <translation>Appended</translation>
    </message>
    <message>
        <source>追加失败</source>
        <translation>Appending failed</translation>
    </message>
    <message>
        <source>追加文本失败</source>
        <translation>Appending the text failed</translation>
    </message>
    <message>
        <source>清空内容失败</source>
        <translation>Clearing the content failed</translation>
    </message>
    <message>
        <source>插入位置在一个字符的中间，文件未改动</source>
        <translation>The place to insert falls inside a character; the file is unchanged</translation>
    </message>
    <message>
        <source>结果无法按文件原来的编码写回，文件未改动</source>
        <translation>The result cannot be written back in the file's own encoding; the file is unchanged</translation>
    </message>
    <message>
        <source>…… 共 %1 项，预览只列出前 %2 项</source>
        <translation>…… %1 entries in all; the preview lists the first %2</translation>
    </message>
    <message>
        <source>创建空白文件</source>
        <translation>Create empty file</translation>
    </message>
    <message>
        <source>创建空白目录</source>
        <translation>Create empty folder</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>done</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>不是完整的路径</source>
        <translation>Not a full path</translation>
    </message>
    <message>
        <source>创建上限过大</source>
        <translation>Too many to create</translation>
    </message>
    <message>
        <source>更名记录文件的最后一行不完整，保持原样: </source>
        <translation>The last line of the rename journal is incomplete and was left as it is: </translation>
    </message>
    <message>
        <source>无数据</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>当前不存在可导出的表项信息。</source>
        <translation>There are no entries to export.</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>Export failed: </translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>file operation</translation>
    </message>
    <message>
        <source>尚未选择文件</source>
        <translation>Nothing selected</translation>
    </message>
    <message>
        <source>您尚未选择文件，因此不能操作！</source>
        <translation>Select files first.</translation>
    </message>
    <message>
        <source>移动到【</source>
        <translation>Moved to 【</translation>
    </message>
    <message>
        <source>复制到【</source>
        <translation>Copied to 【</translation>
    </message>
    <message>
        <source>链接到【</source>
        <translation>Linked to 【</translation>
    </message>
    <message>
        <source>】</source>
        <translation>】</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>无法定位</source>
        <translation>Cannot show</translation>
    </message>
    <message>
        <source>执行完毕</source>
        <translation> finished</translation>
    </message>
    <message>
        <source>有 %1 个项目操作失败！具体请看：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>%1 entries failed. Details:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>空</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>查找源字符串不能为空</source>
        <translation>Type the text to find</translation>
    </message>
    <message>
        <source>当前列表框中没有项目</source>
        <translation>The list is empty</translation>
    </message>
    <message>
        <source>通配符有误</source>
        <translation>Invalid wildcard</translation>
    </message>
    <message>
        <source>正则表达式有误</source>
        <translation>Invalid regular expression</translation>
    </message>
    <message>
        <source>找到项目</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>于第 %1 条找到匹配项目：<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
在不修改条件的情况下再次查找则定位下一条...</source>
        <translation>Found a match at entry %1:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Search again without changing anything to find the next one...</translation>
    </message>
    <message>
        <source>找不到</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>已经找不到啦<byte value="xd"/>
若继续查找或修改查找字符<byte value="xd"/>
将从头开始查找。</source>
        <translation>No more matches.<byte value="xd"/>
Searching again or changing the text<byte value="xd"/>
starts from the top.</translation>
    </message>
    <message>
        <source>格式错误</source>
        <translation>Wrong format</translation>
    </message>
    <message>
        <source>不是完整的目录路径</source>
        <translation>Not a full folder path</translation>
    </message>
    <message>
        <source>路径中有一部分不是目录：</source>
        <translation>Part of the path is not a folder: </translation>
    </message>
    <message>
        <source>无效的目录格式，无法预览或更名</source>
        <translation>Invalid folder form; cannot preview or rename</translation>
    </message>
    <message>
        <source>目标文件系统（%1）不能保存此名称：%2</source>
        <translation>The target file system (%1) cannot hold this name: %2</translation>
    </message>
    <message>
        <source>另一个更名或撤销任务正在处理目录 </source>
        <translation>Another rename or undo is working in the folder </translation>
    </message>
    <message>
        <source>，请等它结束后再试</source>
        <translation>; try again when it has finished</translation>
    </message>
    <message>
        <source>这次更名已经撤销过了</source>
        <translation>This rename was already undone</translation>
    </message>
    <message>
        <source>当前不能撤销，因为尚未有更名记录或更名记录已被删除！</source>
        <translation>There is nothing to undo: no rename was recorded, or its record was deleted.</translation>
    </message>
    <message>
        <source>最后一步“%1”作用于文件本身：预览只显示更名的结果，执行时才处理文件</source>
        <translation>The last step “%1” acts on the files themselves: the preview shows only the renames; the files are changed when the run starts</translation>
    </message>
    <message>
        <source>您尚未载入待操作的文件名列表</source>
        <translation>Load the files to rename first.</translation>
    </message>
    <message>
        <source>“创建”面板尚未实现 (not built yet)</source>
        <translation>The “Create” panel is not built yet</translation>
    </message>
    <message>
        <source>任务已经完成</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>有 %1 个项目无法更名！具体请看：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>%1 entries could not be renamed. Details:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>分割出的文本无法按文件原来的编码写出</source>
        <translation>A split piece cannot be written in the file's own encoding</translation>
    </message>
    <message>
        <source>【递增的数字】</source>
        <translation>[number]</translation>
    </message>
    <message>
        <source>正在分割中...</source>
        <translation>Splitting...</translation>
    </message>
    <message>
        <source>分割完毕</source>
        <translation>Split finished</translation>
    </message>
    <message>
        <source>分割停止</source>
        <translation>Split stopped</translation>
    </message>
    <message>
        <source>分割失败</source>
        <translation>Split failed</translation>
    </message>
    <message>
        <source>尚未指定标志字符串：请先在“分割类型”中选择“标志字符串”并输入用作分割依据的字符串。</source>
        <translation>No marker text given: choose “Marker text” as the split type and type the text to split at.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>正在检测 Quorvane 是否有最新发布版...</source>
        <translation>Checking for a new Quorvane release...</translation>
    </message>
    <message>
        <source>已有新版本</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>您的当前运行版本为：</source>
        <translation>You are running version </translation>
    </message>
    <message>
        <source>  检测到已发布新版本，最新版本为：</source>
        <translation>  A new version has been released: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
点击下载更新 &gt;&gt;&gt;</source>
        <translation><byte value="xd"/>
Click to download it &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>未发现新版本</source>
        <translation>No new version</translation>
    </message>
    <message>
        <source>  未检测到新版本！</source>
        <translation>  No newer version found.</translation>
    </message>
    <message>
        <source>检测最新版失败！请检查网络是否通畅以及有否被防火墙所阻止。</source>
        <translation>The check failed. Check the network connection and whether a firewall blocks it.</translation>
    </message>
    <message>
        <source>检测最新版失败！尚未设置发布页地址：请在 Quorvane.ini 的 [检查更新] 节写入 发布页=网址。</source>
        <translation>The check failed: no release page is set. Write 发布页=URL in the [检查更新] section of Quorvane.ini.</translation>
    </message>
    <message>
        <source>&amp;0、ID3v2文本用UTF-16（写入标签时）</source>
        <translation>&amp;0. ID3v2 text as UTF-16 (when writing tags)</translation>
    </message>
    <message>
        <source>&amp;1、禁止播放（真 表示不播放）</source>
        <translation>&amp;1. Mute (真 means no music)</translation>
    </message>
    <message>
        <source>&amp;6、以上操作都不予询问（取反）</source>
        <translation>&amp;6. Never ask for the above (inverted)</translation>
    </message>
    <message>
        <source>* 代表递增</source>
        <translation>* stands for the number</translation>
    </message>
    <message>
        <source>1.只读</source>
        <translation>1.Read-only</translation>
    </message>
    <message>
        <source>16.目录</source>
        <translation>16.Folder</translation>
    </message>
    <message>
        <source>2.隐藏</source>
        <translation>2.Hidden</translation>
    </message>
    <message>
        <source>32.存档</source>
        <translation>32.Archive</translation>
    </message>
    <message>
        <source>4.系统</source>
        <translation>4.System</translation>
    </message>
    <message>
        <source>? 代表转换后的拼音结果，可配合元变量使用</source>
        <translation>? stands for the pinyin; meta-variables work too</translation>
    </message>
    <message>
        <source>ANSI转UNICODE</source>
        <translation>ANSI to UNICODE</translation>
    </message>
    <message>
        <source>ANSI转UNICODE网络</source>
        <translation>ANSI to UNICODE (web)</translation>
    </message>
    <message>
        <source>ANSI转USC2</source>
        <translation>ANSI to USC2</translation>
    </message>
    <message>
        <source>ANSI转UTF8</source>
        <translation>ANSI to UTF8</translation>
    </message>
    <message>
        <source>ID3v1和ID3v2标签互补</source>
        <translation>Complete ID3v1 and ID3v2</translation>
    </message>
    <message>
        <source>ID3v1和ID3v2标签交换</source>
        <translation>Swap ID3v1 and ID3v2</translation>
    </message>
    <message>
        <source>ID3v1复制到ID3v2</source>
        <translation>ID3v1 to ID3v2</translation>
    </message>
    <message>
        <source>ID3v2复制到ID3v1</source>
        <translation>ID3v2 to ID3v1</translation>
    </message>
    <message>
        <source>MP3_ID3v1</source>
        <translation>MP3_ID3v1</translation>
    </message>
    <message>
        <source>MP3_ID3v2</source>
        <translation>MP3_ID3v2</translation>
    </message>
    <message>
        <source>UNICODE网路转ANSI</source>
        <translation>UNICODE (web) to ANSI</translation>
    </message>
    <message>
        <source>UNICODE转ANSI</source>
        <translation>UNICODE to ANSI</translation>
    </message>
    <message>
        <source>UNICODE转UTF8</source>
        <translation>UNICODE to UTF8</translation>
    </message>
    <message>
        <source>USC2转ANSI</source>
        <translation>USC2 to ANSI</translation>
    </message>
    <message>
        <source>UTF8转ANSI</source>
        <translation>UTF8 to ANSI</translation>
    </message>
    <message>
        <source>UTF8转UNICODE</source>
        <translation>UTF8 to UNICODE</translation>
    </message>
    <message>
        <source>不修改日期</source>
        <translation>Keep the date</translation>
    </message>
    <message>
        <source>不转换全半角</source>
        <translation>Keep width</translation>
    </message>
    <message>
        <source>不转换内码</source>
        <translation>Keep encoding</translation>
    </message>
    <message>
        <source>不转换字母</source>
        <translation>Keep letters</translation>
    </message>
    <message>
        <source>不转换数字</source>
        <translation>Keep digits</translation>
    </message>
    <message>
        <source>不转换繁简</source>
        <translation>Keep script</translation>
    </message>
    <message>
        <source>不，不要理会路径列表，按照右边的动态路径创建：</source>
        <translation>No: ignore the path list and create from the dynamic path on the right:</translation>
    </message>
    <message>
        <source>专辑：</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>两边字符串调转</source>
        <translation>Swap the two sides</translation>
    </message>
    <message>
        <source>个字符处插入</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>主名保持不变</source>
        <translation>Keep the base name</translation>
    </message>
    <message>
        <source>主窗口位置和大小（&quot;3&quot; 为最大化，否则 左,上,宽,高）</source>
        <translation>Main window position and size (&quot;3&quot; maximised, else left,top,width,height)</translation>
    </message>
    <message>
        <source>之前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>之后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>仅主名</source>
        <translation>Base name only</translation>
    </message>
    <message>
        <source>仅扩展名</source>
        <translation>Extension only</translation>
    </message>
    <message>
        <source>仅清空内容</source>
        <translation>Clear the content only</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>从右边算起</source>
        <translation>From the right</translation>
    </message>
    <message>
        <source>从左边算起</source>
        <translation>From the left</translation>
    </message>
    <message>
        <source>以第 N 行文本更改文本文件名</source>
        <translation>Rename text files after line N</translation>
    </message>
    <message>
        <source>以网页标题更改网页文件名</source>
        <translation>Rename web pages after their title</translation>
    </message>
    <message>
        <source>位字节处插入</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>位置按字节(默认按字符)</source>
        <translation>Positions in bytes (default: characters)</translation>
    </message>
    <message>
        <source>作曲：</source>
        <translation>Composer:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>保留字符串</source>
        <translation>Keep the text</translation>
    </message>
    <message>
        <source>保留更名历史（假：只保留当前列表的最后一次更名）</source>
        <translation>Keep a rename history (假: only the last rename of the current list)</translation>
    </message>
    <message>
        <source>修复乱码</source>
        <translation>Repair garbled</translation>
    </message>
    <message>
        <source>修改修改时间</source>
        <translation>Change the modified time</translation>
    </message>
    <message>
        <source>修改创建时间</source>
        <translation>Change the created time</translation>
    </message>
    <message>
        <source>修改访问时间</source>
        <translation>Change the accessed time</translation>
    </message>
    <message>
        <source>允许使用元变量来完全定义主名。另外，【*】符号为递增标志，允许与元变量配合使用。扩展名也同样！</source>
        <translation>Meta-variables can make up the whole base name. The “*” mark is the numbering and works together with meta-variables. The same goes for the extension.</translation>
    </message>
    <message>
        <source>兆字节(MB)</source>
        <translation>Megabytes (MB)</translation>
    </message>
    <message>
        <source>全局匹配</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>全角到半角</source>
        <translation>Full-width to half-width</translation>
    </message>
    <message>
        <source>全部大写</source>
        <translation>All upper case</translation>
    </message>
    <message>
        <source>全部小写</source>
        <translation>All lower case</translation>
    </message>
    <message>
        <source>全首大写</source>
        <translation>First letter of the name upper case</translation>
    </message>
    <message>
        <source>分割上限：</source>
        <translation>Split limit:</translation>
    </message>
    <message>
        <source>分割类型：</source>
        <translation>Split by:</translation>
    </message>
    <message>
        <source>列表列 修改时间</source>
        <translation>List column Modified</translation>
    </message>
    <message>
        <source>列表列 创建时间</source>
        <translation>List column Created</translation>
    </message>
    <message>
        <source>列表列 所属目录</source>
        <translation>List column Folder</translation>
    </message>
    <message>
        <source>列表列 文件大小</source>
        <translation>List column Size</translation>
    </message>
    <message>
        <source>列表列 文件属性</source>
        <translation>List column Attributes</translation>
    </message>
    <message>
        <source>列表列 文件类型</source>
        <translation>List column Type</translation>
    </message>
    <message>
        <source>列表列 文件预览</source>
        <translation>List column Preview</translation>
    </message>
    <message>
        <source>列表列 访问时间</source>
        <translation>List column Accessed</translation>
    </message>
    <message>
        <source>创建上限：</source>
        <translation>Create limit:</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>Create files</translation>
    </message>
    <message>
        <source>创建目录</source>
        <translation>Create folders</translation>
    </message>
    <message>
        <source>创建链接</source>
        <translation>Create links</translation>
    </message>
    <message>
        <source>删除到回收站（否则永久删除）</source>
        <translation>Delete to the trash (otherwise for good)</translation>
    </message>
    <message>
        <source>删除部分代替为：</source>
        <translation>Replace the deleted part with:</translation>
    </message>
    <message>
        <source>包含属性</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>匹配：</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>区分大小写   替换次数(小1替换全部)：</source>
        <translation>Match case   Replacements (below 1: all):</translation>
    </message>
    <message>
        <source>千字节(KB)</source>
        <translation>Kilobytes (KB)</translation>
    </message>
    <message>
        <source>半角到全角</source>
        <translation>Half-width to full-width</translation>
    </message>
    <message>
        <source>原创：</source>
        <translation>Original artist:</translation>
    </message>
    <message>
        <source>取反</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>右边字符串删除</source>
        <translation>Delete the right side</translation>
    </message>
    <message>
        <source>吉字节(GB)</source>
        <translation>Gigabytes (GB)</translation>
    </message>
    <message>
        <source>名称适合U盘和Windows（FAT、exFAT、NTFS）</source>
        <translation>Names fit for USB sticks and Windows (FAT, exFAT, NTFS)</translation>
    </message>
    <message>
        <source>启用元变量</source>
        <translation>Enable meta-variables</translation>
    </message>
    <message>
        <source>在        的</source>
        <translation>At        of</translation>
    </message>
    <message>
        <source>在原主名的基础上递增重命名</source>
        <translation>Number from the old base name</translation>
    </message>
    <message>
        <source>在原扩展名的基础上递增重命名</source>
        <translation>Number from the old extension</translation>
    </message>
    <message>
        <source>在新主名的基础上递增重命名</source>
        <translation>Number from the new base name</translation>
    </message>
    <message>
        <source>在新扩展名的基础上递增重命名</source>
        <translation>Number from the new extension</translation>
    </message>
    <message>
        <source>在第</source>
        <translation>At</translation>
    </message>
    <message>
        <source>在输入文件时应用以下规则过滤文件(否则直接输入全部文件)</source>
        <translation>Filter the files while loading with these rules (otherwise load every file)</translation>
    </message>
    <message>
        <source>增加值：</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>复制文件</source>
        <translation>Copy files</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Larger than</translation>
    </message>
    <message>
        <source>太字节(TB)</source>
        <translation>Terabytes (TB)</translation>
    </message>
    <message>
        <source>头部</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>头：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>字母到大写</source>
        <translation>Letters to upper case</translation>
    </message>
    <message>
        <source>字母到小写</source>
        <translation>Letters to lower case</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>字符串区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>字节(B)</source>
        <translation>Bytes (B)</translation>
    </message>
    <message>
        <source>字首大写</source>
        <translation>Words capitalised</translation>
    </message>
    <message>
        <source>导出文件的编码：GBK（CR LF 换行）或 UTF-8（LF 换行）</source>
        <translation>Export encoding: GBK (CR LF line ends) or UTF-8 (LF line ends)</translation>
    </message>
    <message>
        <source>导出的列：完整路径或列组合（#1 到 #9）</source>
        <translation>Export columns: the full path or a column pattern (#1 to #9)</translation>
    </message>
    <message>
        <source>导出的行：0 全部，1 选定，2 勾选</source>
        <translation>Export rows: 0 all, 1 selected, 2 checked</translation>
    </message>
    <message>
        <source>将其中的</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Smaller than</translation>
    </message>
    <message>
        <source>尾部</source>
        <translation>End</translation>
    </message>
    <message>
        <source>尾：</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>左边字符串删除</source>
        <translation>Delete the left side</translation>
    </message>
    <message>
        <source>左边递增（否则右边）</source>
        <translation>Number on the left (otherwise right)</translation>
    </message>
    <message>
        <source>年代：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>应用到目录树输入</source>
        <translation>Also for loading from the folder tree</translation>
    </message>
    <message>
        <source>开始值：</source>
        <translation>Start at:</translation>
    </message>
    <message>
        <source>当ID3v1中不存在某标签信息时读取ID3v2的对应标签信息代替,反过来也一样。<byte value="xd"/>
<byte value="xd"/>
如：假若选择的是ID3v1模式，当ID3v1里的【歌曲名】标签信息不存在时，就用ID3v2里的【歌曲名】标签信息来代替。</source>
        <translation>When ID3v1 lacks a tag, the matching ID3v2 tag is read instead, and the other way round.<byte value="xd"/>
<byte value="xd"/>
For example, with ID3v1 chosen and no “title” in ID3v1, the “title” of ID3v2 is used.</translation>
    </message>
    <message>
        <source>忽略大小写</source>
        <translation>Ignore case</translation>
    </message>
    <message>
        <source>忽略文件</source>
        <translation>Skip files</translation>
    </message>
    <message>
        <source>忽略目录</source>
        <translation>Skip folders</translation>
    </message>
    <message>
        <source>忽略首层目录</source>
        <translation>Skip the top folder</translation>
    </message>
    <message>
        <source>扩展名保持不变</source>
        <translation>Keep the extension</translation>
    </message>
    <message>
        <source>拍字节(PB)</source>
        <translation>Petabytes (PB)</translation>
    </message>
    <message>
        <source>拼音表达式：</source>
        <translation>Pinyin pattern:</translation>
    </message>
    <message>
        <source>拼音间隔符：</source>
        <translation>Pinyin separator:</translation>
    </message>
    <message>
        <source>指定位置(字符)</source>
        <translation>At a position (characters)</translation>
    </message>
    <message>
        <source>指定位置(字节)</source>
        <translation>At a position (bytes)</translation>
    </message>
    <message>
        <source>指定新目录路径：</source>
        <translation>New folder path:</translation>
    </message>
    <message>
        <source>指定行开头</source>
        <translation>Start of line</translation>
    </message>
    <message>
        <source>指定行结尾</source>
        <translation>End of line</translation>
    </message>
    <message>
        <source>按乱码 &gt;&gt;&gt;</source>
        <translation>Garbled &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按大小 &gt;&gt;&gt;</source>
        <translation>By size &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按属性 &gt;&gt;&gt;</source>
        <translation>By attributes &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按日期 &gt;&gt;&gt;</source>
        <translation>By date &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按正则 &gt;&gt;&gt;   正则元文本：</source>
        <translation>By regex &gt;&gt;&gt;   Pattern:</translation>
    </message>
    <message>
        <source>按通配 &gt;&gt;&gt;   </source>
        <translation>By wildcard &gt;&gt;&gt;   </translation>
    </message>
    <message>
        <source>提取面板接受的文本文件类型（逗号分隔）</source>
        <translation>Text file types the Extract panel takes (comma-separated)</translation>
    </message>
    <message>
        <source>插入文本：</source>
        <translation>Text to insert:</translation>
    </message>
    <message>
        <source>数字到常规简体模式</source>
        <translation>Digits to simplified numerals</translation>
    </message>
    <message>
        <source>数字到常规繁体模式</source>
        <translation>Digits to traditional numerals</translation>
    </message>
    <message>
        <source>数字到金额简体模式</source>
        <translation>Digits to simplified financial numerals</translation>
    </message>
    <message>
        <source>数字到金额繁体模式</source>
        <translation>Digits to traditional financial numerals</translation>
    </message>
    <message>
        <source>数字大写时到繁体(否则简体)</source>
        <translation>Numerals in traditional characters (otherwise simplified)</translation>
    </message>
    <message>
        <source>数字大写时到金额（否则常规）</source>
        <translation>Financial numerals (otherwise plain)</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件夹内递增独立</source>
        <translation>Number each folder separately</translation>
    </message>
    <message>
        <source>新版本提示链接的下载页网址（空：构建时的默认网址或发布页）</source>
        <translation>Download page the new-version notice links to (empty: the built-in page or the release page)</translation>
    </message>
    <message>
        <source>显示隐藏文件（目录里以 &quot;.&quot; 开头的项目）</source>
        <translation>Show hidden files (entries starting with &quot;.&quot;)</translation>
    </message>
    <message>
        <source>更名历史至少保留的天数</source>
        <translation>Days the rename history keeps at least</translation>
    </message>
    <message>
        <source>更名历史至少保留的次数</source>
        <translation>Runs the rename history keeps at least</translation>
    </message>
    <message>
        <source>替换为</source>
        <translation>With</translation>
    </message>
    <message>
        <source>替换：</source>
        <translation>Replace:</translation>
    </message>
    <message>
        <source>标志字符串</source>
        <translation>Marker text</translation>
    </message>
    <message>
        <source>标签表达式：</source>
        <translation>Tag pattern:</translation>
    </message>
    <message>
        <source>检查更新读取的发布页网址（空：构建时的默认网址）</source>
        <translation>Release page the update check reads (empty: the built-in address)</translation>
    </message>
    <message>
        <source>歌名：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>歌词：</source>
        <translation>Lyrics:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>流派：</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>添加右键菜单时新建的目录（删除右键菜单时一并删除）</source>
        <translation>Folders made when the context menu entries were added (removed with them)</translation>
    </message>
    <message>
        <source>添加步骤：</source>
        <translation>Add step:</translation>
    </message>
    <message>
        <source>清除全角字母</source>
        <translation>Full-width letters</translation>
    </message>
    <message>
        <source>清除全角字符</source>
        <translation>Full-width characters</translation>
    </message>
    <message>
        <source>清除全角数字</source>
        <translation>Full-width digits</translation>
    </message>
    <message>
        <source>清除全角符号</source>
        <translation>Full-width symbols</translation>
    </message>
    <message>
        <source>清除半角字母</source>
        <translation>Half-width letters</translation>
    </message>
    <message>
        <source>清除半角字符</source>
        <translation>Half-width characters</translation>
    </message>
    <message>
        <source>清除半角数字</source>
        <translation>Half-width digits</translation>
    </message>
    <message>
        <source>清除半角符号</source>
        <translation>Half-width symbols</translation>
    </message>
    <message>
        <source>清除大写字母</source>
        <translation>Upper-case letters</translation>
    </message>
    <message>
        <source>清除小写字母</source>
        <translation>Lower-case letters</translation>
    </message>
    <message>
        <source>演唱：</source>
        <translation>Artist:</translation>
    </message>
    <message>
        <source>然后</source>
        <translation>then</translation>
    </message>
    <message>
        <source>版本间动态智能互补</source>
        <translation>Fill in from the other version</translation>
    </message>
    <message>
        <source>版权：</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>特定位置</source>
        <translation>At a marker</translation>
    </message>
    <message>
        <source>界面语言：zh_CN 简体中文，zh_TW 繁體中文，en English，空为跟随系统（下次启动生效）</source>
        <translation>Interface language: zh_CN 简体中文, zh_TW 繁體中文, en English; empty follows the system (applies at the next start)</translation>
    </message>
    <message>
        <source>目录树的宽度（像素，空为设计宽度）</source>
        <translation>Width of the folder tree (pixels, empty: the design width)</translation>
    </message>
    <message>
        <source>目录树的当前目录</source>
        <translation>The folder tree's current folder</translation>
    </message>
    <message>
        <source>相隔字符数</source>
        <translation>Characters apart</translation>
    </message>
    <message>
        <source>相隔字节数</source>
        <translation>Bytes apart</translation>
    </message>
    <message>
        <source>移动、复制、链接最后选择的目标目录</source>
        <translation>The last target folder of move, copy and link</translation>
    </message>
    <message>
        <source>移动文件</source>
        <translation>Move files</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <source>简体到繁体</source>
        <translation>Simplified to traditional</translation>
    </message>
    <message>
        <source>精确匹配</source>
        <translation>Exact match</translation>
    </message>
    <message>
        <source>繁体到简体</source>
        <translation>Traditional to simplified</translation>
    </message>
    <message>
        <source>约等</source>
        <translation>About</translation>
    </message>
    <message>
        <source>编码：</source>
        <translation>Encoded by:</translation>
    </message>
    <message>
        <source>艾字节(EB)</source>
        <translation>Exabytes (EB)</translation>
    </message>
    <message>
        <source>若指定行空则取下一行</source>
        <translation>Take the next line if that line is empty</translation>
    </message>
    <message>
        <source>若数字递增则强制位数相等</source>
        <translation>Same number of digits when numbering</translation>
    </message>
    <message>
        <source>菜单配色方案（1 到 6）</source>
        <translation>Menu colour scheme (1 to 6)</translation>
    </message>
    <message>
        <source>行号(留空则首行)：</source>
        <translation>Line (empty: the first):</translation>
    </message>
    <message>
        <source>越位则不插入</source>
        <translation>Skip when out of range</translation>
    </message>
    <message>
        <source>路径分割符(默认换行符)：</source>
        <translation>Path separator (default: line break):</translation>
    </message>
    <message>
        <source>输入试试：</source>
        <translation>Try it:</translation>
    </message>
    <message>
        <source>追加文本面板接受的文本文件类型（逗号分隔）</source>
        <translation>Text file types the Append panel takes (comma-separated)</translation>
    </message>
    <message>
        <source>逆向寻找目标</source>
        <translation>Search from the end</translation>
    </message>
    <message>
        <source>递增字母(否则数字)</source>
        <translation>Number with letters (otherwise digits)</translation>
    </message>
    <message>
        <source>递增文本到大写（否则小写）</source>
        <translation>Letters in upper case (otherwise lower)</translation>
    </message>
    <message>
        <source>遍历子目录</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>重新指定主名：</source>
        <translation>New base name:</translation>
    </message>
    <message>
        <source>重新指定扩展名：</source>
        <translation>New extension:</translation>
    </message>
    <message>
        <source>链接：</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>附加于左边</source>
        <translation>Add on the left</translation>
    </message>
    <message>
        <source>零位数：</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>音轨：</source>
        <translation>Track:</translation>
    </message>
    <message>
        <source>额外附加的文本：</source>
        <translation>Extra text:</translation>
    </message>
    <message>
        <source>首拼模式</source>
        <translation>Initials only</translation>
    </message>
    <message>
        <source>找不到回收站</source>
        <translation>Trash not found</translation>
    </message>
    <message>
        <source>【第 %1 条记录】无法读取</source>
        <translation>【Record %1】 cannot be read</translation>
    </message>
    <message>
        <source>【</source>
        <translation>【</translation>
    </message>
    <message>
        <source>】：</source>
        <translation>】: </translation>
    </message>
    <message>
        <source>】恢复到【</source>
        <translation>】 restored to 【</translation>
    </message>
    <message>
        <source>无法移动到其他磁盘：</source>
        <translation>Cannot move to another disk: </translation>
    </message>
    <message>
        <source>无法移动到其他磁盘（目标位置的副本也未能删除）：</source>
        <translation>Cannot move to another disk (the copy at the target could not be deleted either): </translation>
    </message>
    <message>
        <source>已复制到目标位置，但原目录未能完全删除：</source>
        <translation>Copied to the target, but the original folder could not be deleted completely: </translation>
    </message>
    <message>
        <source>含有不允许的字符 </source>
        <translation>Contains a character not allowed: </translation>
    </message>
    <message>
        <source>乱码修复有多种可能：</source>
        <translation>Repairing the garbled name has several readings: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>「</source>
        <translation>「</translation>
    </message>
    <message>
        <source>」</source>
        <translation>」</translation>
    </message>
    <message>
        <source>“组合”里没有启用的步骤：请先在其他面板设好，再点“添加步骤”</source>
        <translation>No step of “Steps” is switched on: set up another panel first, then click “Add step”</translation>
    </message>
    <message>
        <source>第 %1 步不是可组合的面板</source>
        <translation>Step %1 is not a panel that can be a step</translation>
    </message>
    <message>
        <source>第 %1 步“%2”作用于文件本身，只能作为最后一步</source>
        <translation>Step %1 “%2” acts on the files themselves and can only be the last step</translation>
    </message>
    <message>
        <source>ＩＤ３Ｖ１</source>
        <translation>ＩＤ３Ｖ１</translation>
    </message>
    <message>
        <source>   ＩＤ３Ｖ２：</source>
        <translation>   ＩＤ３Ｖ２:</translation>
    </message>
    <message>
        <source> 文件</source>
        <translation> file</translation>
    </message>
    <message>
        <source>无格式文件</source>
        <translation>File without extension</translation>
    </message>
    <message>
        <source>找不到文件或目录</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>目标已存在</source>
        <translation>The target exists</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>路径中有一部分不是目录</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Name too long</translation>
    </message>
    <message>
        <source>目录不为空</source>
        <translation>The folder is not empty</translation>
    </message>
    <message>
        <source>正在使用中</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>符号链接层次过多</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>输入输出错误</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>文件系统不支持此操作</source>
        <translation>The file system does not support this</translation>
    </message>
    <message>
        <source>无效的操作（例如把目录移到它自己里面）</source>
        <translation>Invalid operation (such as moving a folder into itself)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>它属于面板%1，而这次运行用的是%2</source>
        <translation>it belongs to the panel %1, and this run uses %2</translation>
    </message>
    <message>
        <source>%1开着时它不起作用</source>
        <translation>it has no effect while %1 is on</translation>
    </message>
    <message>
        <source>%1关着时它不起作用</source>
        <translation>it has no effect while %1 is off</translation>
    </message>
    <message>
        <source>除非%1为 %2，否则它不起作用</source>
        <translation>it has no effect unless %1 is %2</translation>
    </message>
    <message>
        <source>未知的控件%1（用 --list-controls 列出全部控件）</source>
        <translation>unknown control %1 (--list-controls lists them all)</translation>
    </message>
    <message>
        <source>控件%1</source>
        <translation>control %1</translation>
    </message>
    <message>
        <source>%1只接受 真/假、true/false 或 1/0，而不是%2</source>
        <translation>%1 takes 真/假, true/false or 1/0, not %2</translation>
    </message>
    <message>
        <source>%1的序号须在 0 到 %2 之间，而不是%3（%4）</source>
        <translation>the index of %1 must be 0 to %2, not %3 (%4)</translation>
    </message>
    <message>
        <source>%1的日期须写成 YYYY-MM-DD 或 YYYY-MM-DD HH:MM:SS，而不是%2</source>
        <translation>the date of %1 must be written YYYY-MM-DD or YYYY-MM-DD HH:MM:SS, not %2</translation>
    </message>
    <message>
        <source>%1是单行编辑框，不能含有换行</source>
        <translation>%1 is a single-line box and cannot contain a line break</translation>
    </message>
    <message>
        <source>%1只接受整数，而不是%2</source>
        <translation>%1 takes whole numbers only, not %2</translation>
    </message>
    <message>
        <source>设置须写成 控件名=值，而不是%1</source>
        <translation>a setting is written NAME=VALUE, not %1</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>power off</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>log out</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>suspend</translation>
    </message>
    <message>
        <source>冬眠</source>
        <translation>hibernate</translation>
    </message>
    <message>
        <source>您确定要%1吗?</source>
        <translation>Do you want to %1?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
由于您按下了Ctrl键，因此若选择是将强制%1</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Ctrl is held down, so Yes will force the %1</translation>
    </message>
    <message>
        <source>任务执行失败</source>
        <translation>The task failed</translation>
    </message>
    <message>
        <source>操作执行失败！</source>
        <translation> failed.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
原因：</source>
        <translation><byte value="xd"/>
Reason: </translation>
    </message>
    <message>
        <source>创建上限 %1 超过了目标磁盘还能容纳的文件和目录数（%2），请减小创建上限</source>
        <translation>The create limit %1 is more than the target disk can still hold (%2 files and folders); lower the create limit</translation>
    </message>
    <message>
        <source>更改到【</source>
        <translation> to 【</translation>
    </message>
    <message>
        <source>：记录无效，未恢复</source>
        <translation>: invalid record; not restored</translation>
    </message>
    <message>
        <source>：该位置已不是更名时的那个文件，未恢复</source>
        <translation>: the entry there is no longer the one renamed; not restored</translation>
    </message>
    <message>
        <source>：另一个更名或撤销任务正在处理该目录，未恢复</source>
        <translation>: another rename or undo is working in that folder; not restored</translation>
    </message>
    <message>
        <source>：记录没有所在目录的标识，未恢复</source>
        <translation>: the record does not identify its folder; not restored</translation>
    </message>
    <message>
        <source>：所在目录已不是更名时的那个目录，未恢复</source>
        <translation>: the folder is no longer the one it was renamed in; not restored</translation>
    </message>
    <message>
        <source>移动所选择的文件或目录</source>
        <translation>Move the selected files and folders</translation>
    </message>
    <message>
        <source>复制所选择的文件或目录</source>
        <translation>Copy the selected files and folders</translation>
    </message>
    <message>
        <source>删除所选择的文件或目录</source>
        <translation>Delete the selected files and folders</translation>
    </message>
    <message>
        <source>创建所选择的文件或目录的快捷方式</source>
        <translation>Create links to the selected files and folders</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open files</translation>
    </message>
    <message>
        <source>定位文件</source>
        <translation>Show files</translation>
    </message>
    <message>
        <source>定位上级</source>
        <translation>Show the parent</translation>
    </message>
    <message>
        <source>确定要把所选择的文件或目录移到回收站吗？<byte value="xd"/>
（可以从回收站还原）</source>
        <translation>Move the selected files and folders to the trash?<byte value="xd"/>
(They can be restored from the trash.)</translation>
    </message>
    <message>
        <source>确定要删除所选择的文件或目录吗？<byte value="xd"/>
删除是永久的：它们不会进入回收站，也无法撤销！</source>
        <translation>Delete the selected files and folders?<byte value="xd"/>
This is for good: they do not go to the trash and cannot be undone.</translation>
    </message>
    <message>
        <source>另有项目要更名为同一名称</source>
        <translation>Another entry is to get the same name</translation>
    </message>
    <message>
        <source>目标名称已被占用</source>
        <translation>The new name is taken</translation>
    </message>
    <message>
        <source>另有项目要更名为只有大小写不同的名称（目标文件系统不区分大小写）</source>
        <translation>Another entry is to get a name that differs only in case (the target file system ignores case)</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>已撤销</source>
        <translation>Undone</translation>
    </message>
    <message>
        <source>部分撤销</source>
        <translation>Partly undone</translation>
    </message>
    <message>
        <source>更名完毕</source>
        <translation>Rename finished</translation>
    </message>
    <message>
        <source>预览完毕</source>
        <translation>Preview finished</translation>
    </message>
    <message>
        <source>%1 个文件参与执行<byte value="xd"/>
总耗时 %2<byte value="xd"/>
平均单文件耗时 %3</source>
        <translation>Files processed: %1<byte value="xd"/>
Total time: %2<byte value="xd"/>
Per file: %3</translation>
    </message>
</context>
</TS>
