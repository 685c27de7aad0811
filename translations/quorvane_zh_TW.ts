<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>qv</name>
    <message>
        <source>文件夹</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>此文件系统没有回收站</source>
        <translation>此檔案系統沒有垃圾桶</translation>
    </message>
    <message>
        <source>通配符元文本无效：</source>
        <translation>萬用字元元文字無效：</translation>
    </message>
    <message>
        <source>正则元文本无效：</source>
        <translation>正規元文字無效：</translation>
    </message>
    <message>
        <source>不是更名记录文件: </source>
        <translation>不是重新命名記錄檔案: </translation>
    </message>
    <message>
        <source>更名记录文件已损坏: </source>
        <translation>重新命名記錄檔案已損壞: </translation>
    </message>
    <message>
        <source>更名记录文件的版本不受支持: </source>
        <translation>重新命名記錄檔案的版本不受支援: </translation>
    </message>
    <message>
        <source>无法读取更名记录文件: </source>
        <translation>無法讀取重新命名記錄檔案: </translation>
    </message>
    <message>
        <source>记录无效</source>
        <translation>記錄無效</translation>
    </message>
    <message>
        <source>该更名记录正在被另一个任务使用（更名或撤销尚未结束），请稍后再试: </source>
        <translation>該重新命名記錄正在被另一個任務使用（重新命名或復原尚未結束），請稍後再試: </translation>
    </message>
    <message>
        <source>无法标记更名记录文件为已撤销</source>
        <translation>無法標記重新命名記錄檔案為已復原</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>无法创建更名记录文件 </source>
        <translation>無法建立重新命名記錄檔案 </translation>
    </message>
    <message>
        <source>写入文件失败</source>
        <translation>寫入檔案失敗</translation>
    </message>
    <message>
        <source>更名记录文件写入失败</source>
        <translation>重新命名記錄檔案寫入失敗</translation>
    </message>
    <message>
        <source>正在计算子目录</source>
        <translation>正在計算子資料夾</translation>
    </message>
    <message>
        <source>由于您选择了读取子目录，因此程序正在计算子目录的具体下级数据...<byte value="xd"/>
如果您选择的是一个包含有很多层级子目录的顶级目录，那么计算过程可能需要一段时间，请稍等...</source>
        <translation>由於您選擇了讀取子資料夾，因此程式正在計算子資料夾的具體下級資料...<byte value="xd"/>
如果您選擇的是一個包含有很多層級子資料夾的頂級資料夾，那麼計算過程可能需要一段時間，請稍等...</translation>
    </message>
    <message>
        <source>不存在子目录数据</source>
        <translation>不存在子資料夾資料</translation>
    </message>
    <message>
        <source>您选择的目录下不存在子目录数据！</source>
        <translation>您選擇的資料夾下不存在子資料夾資料！</translation>
    </message>
    <message>
        <source>过滤规则无效</source>
        <translation>過濾規則無效</translation>
    </message>
    <message>
        <source>共载入 %1 个文件<byte value="xd"/>
总消耗 %2<byte value="xd"/>
平均每条 %3</source>
        <translation>共載入 %1 個檔案<byte value="xd"/>
總消耗 %2<byte value="xd"/>
平均每條 %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>
其中乱码文件名 %1 个</source>
        <translation><byte value="xd"/>
其中亂碼檔名 %1 個</translation>
    </message>
    <message>
        <source>载入列表完毕</source>
        <translation>載入清單完畢</translation>
    </message>
    <message>
        <source>有 %1 处无法读取，已略过：</source>
        <translation>有 %1 處無法讀取，已略過：</translation>
    </message>
    <message>
        <source>部分内容无法读取</source>
        <translation>部分內容無法讀取</translation>
    </message>
    <message>
        <source>&amp;1、操作</source>
        <translation>&amp;1、操作</translation>
    </message>
    <message>
        <source>&amp;1、开始更名</source>
        <translation>&amp;1、開始重新命名</translation>
    </message>
    <message>
        <source>&amp;2、撤销更名</source>
        <translation>&amp;2、復原重新命名</translation>
    </message>
    <message>
        <source>更名历史(&amp;H)...</source>
        <translation>重新命名歷史(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;3、预览效果</source>
        <translation>&amp;3、預覽效果</translation>
    </message>
    <message>
        <source>&amp;4、读入文件</source>
        <translation>&amp;4、載入檔案</translation>
    </message>
    <message>
        <source>&amp;5、全部选中</source>
        <translation>&amp;5、全部選中</translation>
    </message>
    <message>
        <source>&amp;6、全部不选</source>
        <translation>&amp;6、全部不選</translation>
    </message>
    <message>
        <source>&amp;7、全部反选</source>
        <translation>&amp;7、全部反選</translation>
    </message>
    <message>
        <source>&amp;6、复制表项</source>
        <translation>&amp;6、複製項目</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>整列数据</source>
        <translation>整欄資料</translation>
    </message>
    <message>
        <source>完整路径</source>
        <translation>完整路徑</translation>
    </message>
    <message>
        <source>&amp;7、全选项目 Ctrl + A</source>
        <translation>&amp;7、全選項目 Ctrl + A</translation>
    </message>
    <message>
        <source>&amp;8、不选项目 Ctrl + S</source>
        <translation>&amp;8、不選項目 Ctrl + S</translation>
    </message>
    <message>
        <source>&amp;9、反选项目 Ctrl + D</source>
        <translation>&amp;9、反選項目 Ctrl + D</translation>
    </message>
    <message>
        <source>&amp;2、视图</source>
        <translation>&amp;2、檢視</translation>
    </message>
    <message>
        <source>&amp;1、显示工具</source>
        <translation>&amp;1、顯示工具</translation>
    </message>
    <message>
        <source>&amp;2、显示状态</source>
        <translation>&amp;2、顯示狀態</translation>
    </message>
    <message>
        <source>&amp;3、位于前端</source>
        <translation>&amp;3、位於前端</translation>
    </message>
    <message>
        <source>&amp;4、调节列度</source>
        <translation>&amp;4、調節欄度</translation>
    </message>
    <message>
        <source>&amp;1、自动调节</source>
        <translation>&amp;1、自動調節</translation>
    </message>
    <message>
        <source>&amp;2、立即调节</source>
        <translation>&amp;2、立即調節</translation>
    </message>
    <message>
        <source>&amp;5、选择列...</source>
        <translation>&amp;5、選擇欄...</translation>
    </message>
    <message>
        <source>&amp;6、查找表项</source>
        <translation>&amp;6、尋找項目</translation>
    </message>
    <message>
        <source>&amp;1、查找...</source>
        <translation>&amp;1、尋找...</translation>
    </message>
    <message>
        <source>&amp;2、下一个</source>
        <translation>&amp;2、下一個</translation>
    </message>
    <message>
        <source>&amp;7、菜单风格</source>
        <translation>&amp;7、選單風格</translation>
    </message>
    <message>
        <source>&amp;8、预览内容</source>
        <translation>&amp;8、預覽內容</translation>
    </message>
    <message>
        <source>&amp;1、预览图像文件</source>
        <translation>&amp;1、預覽影像檔案</translation>
    </message>
    <message>
        <source>&amp;2、预览音乐文件</source>
        <translation>&amp;2、預覽音樂檔案</translation>
    </message>
    <message>
        <source>&amp;3、预览文本文件</source>
        <translation>&amp;3、預覽文字檔</translation>
    </message>
    <message>
        <source>&amp;4、自动更名预览</source>
        <translation>&amp;4、自動重新命名預覽</translation>
    </message>
    <message>
        <source>&amp;9、鼠标输入</source>
        <translation>&amp;9、滑鼠輸入</translation>
    </message>
    <message>
        <source>&amp;1、单击输入</source>
        <translation>&amp;1、按一下輸入</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>顯示隱藏檔案</translation>
    </message>
    <message>
        <source>&amp;1、转到目录</source>
        <translation>&amp;1、轉到資料夾</translation>
    </message>
    <message>
        <source>&amp;3、功能</source>
        <translation>&amp;3、功能</translation>
    </message>
    <message>
        <source>&amp;1、背景音乐</source>
        <translation>&amp;1、背景音樂</translation>
    </message>
    <message>
        <source>&amp;1、禁止播放</source>
        <translation>&amp;1、禁止播放</translation>
    </message>
    <message>
        <source>&amp;3、退出询问</source>
        <translation>&amp;3、結束詢問</translation>
    </message>
    <message>
        <source>&amp;5、Esc键退出</source>
        <translation>&amp;5、Esc鍵結束</translation>
    </message>
    <message>
        <source>&amp;7、提取歌词...</source>
        <translation>&amp;7、提取歌詞...</translation>
    </message>
    <message>
        <source>删除到回收站(&amp;T)</source>
        <translation>刪除到垃圾桶(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;0、ID3v2文本用UTF-16</source>
        <translation>&amp;0、ID3v2文字用UTF-16</translation>
    </message>
    <message>
        <source>&amp;8、输入清空</source>
        <translation>&amp;8、輸入清空</translation>
    </message>
    <message>
        <source>&amp;1、拖放列表前清空</source>
        <translation>&amp;1、拖放清單前清空</translation>
    </message>
    <message>
        <source>&amp;2、读入列表前清空</source>
        <translation>&amp;2、載入清單前清空</translation>
    </message>
    <message>
        <source>&amp;3、导入列表前清空</source>
        <translation>&amp;3、匯入清單前清空</translation>
    </message>
    <message>
        <source>&amp;4、立即清空列表项</source>
        <translation>&amp;4、立即清空清單項</translation>
    </message>
    <message>
        <source>&amp;1、列表操作</source>
        <translation>&amp;1、清單操作</translation>
    </message>
    <message>
        <source>&amp;1、导出列表</source>
        <translation>&amp;1、匯出清單</translation>
    </message>
    <message>
        <source>&amp;2、导出配置...</source>
        <translation>&amp;2、匯出設定...</translation>
    </message>
    <message>
        <source>&amp;3、导入列表</source>
        <translation>&amp;3、匯入清單</translation>
    </message>
    <message>
        <source>&amp;4、打印列表</source>
        <translation>&amp;4、列印清單</translation>
    </message>
    <message>
        <source>&amp;2、还原配置</source>
        <translation>&amp;2、還原設定</translation>
    </message>
    <message>
        <source>方案(&amp;P)</source>
        <translation>方案(&amp;P)</translation>
    </message>
    <message>
        <source>保存方案(&amp;S)...</source>
        <translation>儲存方案(&amp;S)...</translation>
    </message>
    <message>
        <source>载入方案(&amp;L)</source>
        <translation>載入方案(&amp;L)</translation>
    </message>
    <message>
        <source>管理方案(&amp;M)...</source>
        <translation>管理方案(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;4、信息</source>
        <translation>&amp;4、資訊</translation>
    </message>
    <message>
        <source>&amp;1、关于信息</source>
        <translation>&amp;1、關於資訊</translation>
    </message>
    <message>
        <source>&amp;3、界面语言</source>
        <translation>&amp;3、介面語言</translation>
    </message>
    <message>
        <source>&amp;1、保存退出</source>
        <translation>&amp;1、儲存結束</translation>
    </message>
    <message>
        <source>&amp;2、直接退出</source>
        <translation>&amp;2、直接結束</translation>
    </message>
    <message>
        <source>&amp;4、启动时检查更新</source>
        <translation>&amp;4、啟動時檢查更新</translation>
    </message>
    <message>
        <source>&amp;6、以上操作都不予询问</source>
        <translation>&amp;6、以上操作都不予詢問</translation>
    </message>
    <message>
        <source>&amp;7、说明</source>
        <translation>&amp;7、說明</translation>
    </message>
    <message>
        <source>&amp;1、添加右键菜单</source>
        <translation>&amp;1、新增右鍵選單</translation>
    </message>
    <message>
        <source>&amp;2、删除右键菜单</source>
        <translation>&amp;2、刪除右鍵選單</translation>
    </message>
    <message>
        <source>&amp;4、检查更新</source>
        <translation>&amp;4、檢查更新</translation>
    </message>
    <message>
        <source>更名记录已存在！</source>
        <translation>重新命名記錄已存在！</translation>
    </message>
    <message>
        <source>您之前已经执行过一次更名操作，撤销记录已存在。<byte value="xd"/>
您若现在读入文件列表的话，就会删除撤销记录，这将导致无法撤销上次更名操作！确定要读入吗？</source>
        <translation>您之前已經執行過一次重新命名操作，復原記錄已存在。<byte value="xd"/>
您若現在載入檔案清單的話，就會刪除復原記錄，這將導致無法復原上次重新命名操作！確定要載入嗎？</translation>
    </message>
    <message>
        <source>正则表达式有误（第 %1 个字符）：%2</source>
        <translation>正規表示式有誤（第 %1 個字元）：%2</translation>
    </message>
    <message>
        <source>所在目录已不是读入时的那个目录（已被移走或换成了链接），未更名</source>
        <translation>所在資料夾已不是載入時的那個資料夾（已被移走或換成了連結），未重新命名</translation>
    </message>
    <message>
        <source>该项目在读入后已被其他程序替换或移走，未更名</source>
        <translation>該項目在載入後已被其他程式替換或移走，未重新命名</translation>
    </message>
    <message>
        <source>无法创建更名历史目录 </source>
        <translation>無法建立重新命名歷史資料夾 </translation>
    </message>
    <message>
        <source>之后的更名（</source>
        <translation>之後的重新命名（</translation>
    </message>
    <message>
        <source>）又更改了它，未恢复</source>
        <translation>）又更改了它，未恢復</translation>
    </message>
    <message>
        <source>无法读取配置文件 %1：%2</source>
        <translation>無法讀取設定檔 %1：%2</translation>
    </message>
    <message>
        <source>配置文件 %1 无法读取，未写入（以免丢失其中的设置）</source>
        <translation>設定檔 %1 無法讀取，未寫入（以免遺失其中的設定）</translation>
    </message>
    <message>
        <source>无法写入配置文件 %1：%2</source>
        <translation>無法寫入設定檔 %1：%2</translation>
    </message>
    <message>
        <source>配置值含有换行，未保存：[%1] %2</source>
        <translation>設定值含有換行，未儲存：[%1] %2</translation>
    </message>
    <message>
        <source>无法删除配置文件 %1</source>
        <translation>無法刪除設定檔 %1</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>您已暂停了%1操作。<byte value="xd"/>
您现在可以做的就是继续或者停止。</source>
        <translation>您已暫停了%1操作。<byte value="xd"/>
您現在可以做的就是繼續或者停止。</translation>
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
        <translation>Vextal系列之Quorvane v2.2.2.0125
一款面向中文使用者的批次檔案重新命名工具，同時可修改檔案屬性、檔案時間和MP3標籤，移動、複製或連結檔案，向文字檔追加文字，分割檔案以及建立空白檔案和資料夾。

主要功能：
  · 十九個功能面板：過濾、遞增、替換、刪除、轉換、清除、插入、屬性、時間、標籤、拼音、提取、正規、路徑、文字、分割、建立、元變數、組合
  · 中文元變數，如 [父目录]、[修改年]，按檔案逐一展開
  · 修改設定即時預覽前 20 項的新檔名
  · 重新命名可一鍵復原
  · 載入資料夾（可含子資料夾）、拖放檔案或命令欄路徑，並可按屬性、日期、大小、萬用字元和正規表示式過濾
  · 所有面板設定自動儲存在設定檔中

Vextal工作室</translation>
    </message>
    <message>
        <source>关于 Quorvane</source>
        <translation>關於 Quorvane</translation>
    </message>
    <message>
        <source>管理方案</source>
        <translation>管理方案</translation>
    </message>
    <message>
        <source>方案保存在 %1，可以作为文件拷给别人。</source>
        <translation>方案儲存在 %1，可以作為檔案複製給別人。</translation>
    </message>
    <message>
        <source>改名(&amp;R)...</source>
        <translation>改名(&amp;R)...</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>打开文件夹(&amp;O)</source>
        <translation>開啟資料夾(&amp;O)</translation>
    </message>
    <message>
        <source>方案改名</source>
        <translation>方案改名</translation>
    </message>
    <message>
        <source>新的名称：</source>
        <translation>新的名稱：</translation>
    </message>
    <message>
        <source>确定要删除方案“%1”吗？删除后不能恢复。</source>
        <translation>確定要刪除方案“%1”嗎？刪除後無法復原。</translation>
    </message>
    <message>
        <source>更名历史</source>
        <translation>重新命名歷史</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>更改数</source>
        <translation>更改數</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>撤销所选更名(&amp;U)</source>
        <translation>復原所選重新命名(&amp;U)</translation>
    </message>
    <message>
        <source>刷新(&amp;R)</source>
        <translation>重新整理(&amp;R)</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>保存在 %1</source>
        <translation>儲存在 %1</translation>
    </message>
    <message>
        <source>确定要撤销所选的这次更名吗？</source>
        <translation>確定要復原所選的這次重新命名嗎？</translation>
    </message>
    <message>
        <source>

其中 %1 个项目在之后的更名中又被更改，撤销时将跳过它们（失败列表中会逐一说明原因）。</source>
        <translation>

其中 %1 個項目在之後的重新命名中又被更改，復原時將跳過它們（失敗清單中會逐一說明原因）。</translation>
    </message>
    <message>
        <source>
文件名不是 UTF-8：磁盘上的字节原样保留，“转换”面板的“修复乱码”可修复</source>
        <translation>
檔名不是 UTF-8：磁碟上的位元組原樣保留，“轉換”面板的“修復亂碼”可修復</translation>
    </message>
    <message>
        <source>文本文件(*.txt *.ini *.inf)</source>
        <translation>文字檔(*.txt *.ini *.inf)</translation>
    </message>
    <message>
        <source>所有文件(*)</source>
        <translation>所有檔案(*)</translation>
    </message>
    <message>
        <source>查找表项</source>
        <translation>尋找項目</translation>
    </message>
    <message>
        <source>文件预览</source>
        <translation>檔案預覽</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>文件属性</source>
        <translation>檔案屬性</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>访问时间</source>
        <translation>存取時間</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>所属目录</source>
        <translation>所屬資料夾</translation>
    </message>
    <message>
        <source>查找全部列</source>
        <translation>尋找全部欄</translation>
    </message>
    <message>
        <source>应用通配符</source>
        <translation>應用萬用字元</translation>
    </message>
    <message>
        <source>应用正则</source>
        <translation>應用正規</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>模糊匹配</source>
        <translation>模糊匹配</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>查找指定列：</source>
        <translation>尋找指定欄：</translation>
    </message>
    <message>
        <source>查找字符串：</source>
        <translation>尋找字串：</translation>
    </message>
    <message>
        <source>配置导出参数</source>
        <translation>設定匯出引數</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>被选择</source>
        <translation>被選擇</translation>
    </message>
    <message>
        <source>被勾选</source>
        <translation>被勾選</translation>
    </message>
    <message>
        <source>自由组合：</source>
        <translation>自由組合：</translation>
    </message>
    <message>
        <source>列索引前加“#”代表该列，如“#1”代表第1列、“#9”代表第9列。各列之间可由任意字符串连接，如“#1 - #9”。在导入时程序只会识别“完整路径”模式。</source>
        <translation>欄索引前加“#”代表該欄，如“#1”代表第1欄、“#9”代表第9欄。各欄之間可由任意字串連接，如“#1 - #9”。在匯入時程式只會識別“完整路徑”模式。</translation>
    </message>
    <message>
        <source>GBK（CR LF 换行，Windows 程序读取）</source>
        <translation>GBK（CR LF 換行，Windows 程式讀取）</translation>
    </message>
    <message>
        <source>UTF-8（LF 换行，Linux 程序读取）</source>
        <translation>UTF-8（LF 換行，Linux 程式讀取）</translation>
    </message>
    <message>
        <source>什么意思？</source>
        <translation>什麼意思？</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>立即导出</source>
        <translation>立即匯出</translation>
    </message>
    <message>
        <source>导出项目：</source>
        <translation>匯出項目：</translation>
    </message>
    <message>
        <source>导出列：</source>
        <translation>匯出欄：</translation>
    </message>
    <message>
        <source>文件编码：</source>
        <translation>檔案編碼：</translation>
    </message>
    <message>
        <source>您懂了吗？</source>
        <translation>您懂了嗎？</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>已经保存当前配置！</source>
        <translation>已經儲存目前設定！</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Vextal系列之Quorvane v</source>
        <translation>Vextal系列之Quorvane v</translation>
    </message>
    <message>
        <source>双击或按回车键读入目录下的文件；目录有变化时自动刷新，也可按 F5 刷新</source>
        <translation>按兩下或按 Enter 鍵載入資料夾下的檔案；資料夾有變化時自動重新整理，也可按 F5 重新整理</translation>
    </message>
    <message>
        <source>目录树</source>
        <translation>資料夾樹</translation>
    </message>
    <message>
        <source>文件列表</source>
        <translation>檔案清單</translation>
    </message>
    <message>
        <source>正在读入文件列表...</source>
        <translation>正在載入檔案清單...</translation>
    </message>
    <message>
        <source>正在执行任务...</source>
        <translation>正在執行任務...</translation>
    </message>
    <message>
        <source>自动预览</source>
        <translation>自動預覽</translation>
    </message>
    <message>
        <source>快速设置是否自动预览</source>
        <translation>快速設定是否自動預覽</translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>保存当前板块配置参数。右击则保存全部板块配置参数。</source>
        <translation>儲存目前面板設定引數。按右鍵則儲存全部面板設定引數。</translation>
    </message>
    <message>
        <source>保存配置 OK</source>
        <translation>儲存設定 OK</translation>
    </message>
    <message>
        <source>如正常退出，是无需手动保存的，增加手动保存功能，是为了防止意外情况导致的配置无法保存，您只要点击一下“保存配置”按钮，即可立即保存当前板块的所有配置，而无需等到程序结束时才自动保存。<byte value="xd"/>
注意，单击仅是保存当前板块，若想保存全部板块配置，请右击按钮。</source>
        <translation>如正常結束，是無需手動儲存的，增加手動儲存功能，是為了防止意外情況導致的設定無法儲存，您只要點選一下“儲存設定”按鈕，即可立即儲存目前面板的所有設定，而無需等到程式結束時才自動儲存。<byte value="xd"/>
注意，按一下僅是儲存目前面板，若想儲存全部面板設定，請按右鍵按鈕。</translation>
    </message>
    <message>
        <source>关闭询问</source>
        <translation>關閉詢問</translation>
    </message>
    <message>
        <source>您可以单击菜单[增强功能]-[退出程序时询问]<byte value="xd"/>
来决定下次关闭时是否询问。</source>
        <translation>您可以按一下選單[增強功能]-[離開程式時詢問]<byte value="xd"/>
來決定下次關閉時是否詢問。</translation>
    </message>
    <message>
        <source>（正在执行任务中...）</source>
        <translation>（正在執行任務中...）</translation>
    </message>
    <message>
        <source>您确定要退出程序吗？</source>
        <translation>您確定要結束程式嗎？</translation>
    </message>
    <message>
        <source>配置还原失败！</source>
        <translation>設定還原失敗！</translation>
    </message>
    <message>
        <source>配置已还原。您必须要重新启动才能重新初始化。请问现在是否重新启动?<byte value="xd"/>
<byte value="xd"/>
(也可手动启动，但是必须在退出时选择直接退出，即退出时不保存配置。因为默认是保存退出的，如不选直接退出，则程序就会在退出时自动保存当前组件状态的，这样便无法还原配置了。直接退出请点菜单【信息】-【直接退出】)</source>
        <translation>設定已還原。您必須要重新啟動才能重新初始化。請問現在是否重新啟動?<byte value="xd"/>
<byte value="xd"/>
(也可手動啟動，但是必須在結束時選擇直接結束，即結束時不儲存設定。因為預設是儲存結束的，如不選直接結束，則程式就會在結束時自動儲存目前元件狀態的，這樣便無法還原設定了。直接結束請點選單【資訊】-【直接結束】)</translation>
    </message>
    <message>
        <source>导出列表到文本文件</source>
        <translation>匯出清單到文字檔</translation>
    </message>
    <message>
        <source>保存MP3音乐内置歌词文件到本地：</source>
        <translation>儲存MP3音樂內建歌詞檔案到本地：</translation>
    </message>
    <message>
        <source>文本文件(*.txt)</source>
        <translation>文字檔(*.txt)</translation>
    </message>
    <message>
        <source>从文件载入(&amp;F)...</source>
        <translation>從檔案載入(&amp;F)...</translation>
    </message>
    <message>
        <source>载入方案</source>
        <translation>載入方案</translation>
    </message>
    <message>
        <source>方案 (*.ini);;所有文件 (*)</source>
        <translation>方案 (*.ini);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>无法写入配置文件：</source>
        <translation>無法寫入設定檔：</translation>
    </message>
    <message>
        <source>新的界面语言在程序下次启动时生效。</source>
        <translation>新的介面語言在程式下次啟動時生效。</translation>
    </message>
    <message>
        <source>已经就绪</source>
        <translation>已經就緒</translation>
    </message>
    <message>
        <source>程序已处于就绪状态。您可开始更名之旅啦！<byte value="xd"/>
Vextal工作室 </source>
        <translation>程式已處於就緒狀態。您可開始重新命名之旅啦！<byte value="xd"/>
Vextal工作室 </translation>
    </message>
    <message>
        <source>保存方案</source>
        <translation>儲存方案</translation>
    </message>
    <message>
        <source>请先打开要保存设置的面板（或“组合”面板）</source>
        <translation>請先開啟要儲存設定的面板（或“組合”面板）</translation>
    </message>
    <message>
        <source>把“%1”面板的设置保存为方案，名称：</source>
        <translation>把“%1”面板的設定儲存為方案，名稱：</translation>
    </message>
    <message>
        <source>方案“%1”已经存在，要用现在的设置替换它吗？</source>
        <translation>方案“%1”已經存在，要用現在的設定取代它嗎？</translation>
    </message>
    <message>
        <source>已保存方案“%1”</source>
        <translation>已儲存方案“%1”</translation>
    </message>
    <message>
        <source>方案里有本版本不认识的设置</source>
        <translation>方案裡有本版本不認識的設定</translation>
    </message>
    <message>
        <source>方案已载入，以下设置已跳过：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>方案已載入，以下設定已略過：<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&amp;6、关闭电脑</source>
        <translation>&amp;6、關閉電腦</translation>
    </message>
    <message>
        <source>操作提示</source>
        <translation>操作提示</translation>
    </message>
    <message>
        <source>&amp;9、集成右键</source>
        <translation>&amp;9、整合右鍵</translation>
    </message>
    <message>
        <source>添加失败</source>
        <translation>新增失敗</translation>
    </message>
    <message>
        <source>没有找到可添加右键菜单的文件管理器（Nautilus、Caja、Nemo、Dolphin、Thunar、深度文件管理器、PCManFM-Qt）。</source>
        <translation>沒有找到可新增右鍵選單的檔案管理器（Nautilus、Caja、Nemo、Dolphin、Thunar、深度檔案管理器、PCManFM-Qt）。</translation>
    </message>
    <message>
        <source>右键启动菜单项未能全部添加：</source>
        <translation>右鍵啟動選單項未能全部新增：</translation>
    </message>
    <message>
        <source>右键启动菜单项已添加，但无法记录到配置文件：</source>
        <translation>右鍵啟動選單項已新增，但無法記錄到設定檔：</translation>
    </message>
    <message>
        <source>添加完毕</source>
        <translation>新增完畢</translation>
    </message>
    <message>
        <source>资源管理器的右键启动菜单项已添加！</source>
        <translation>資源管理器的右鍵啟動選單項已新增！</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>刪除失敗</translation>
    </message>
    <message>
        <source>右键启动菜单项未能全部删除：</source>
        <translation>右鍵啟動選單項未能全部刪除：</translation>
    </message>
    <message>
        <source>删除完毕</source>
        <translation>刪除完畢</translation>
    </message>
    <message>
        <source>资源管理器的右键启动菜单项已删除！</source>
        <translation>資源管理器的右鍵啟動選單項已刪除！</translation>
    </message>
    <message>
        <source>当前有任务</source>
        <translation>目前有任務</translation>
    </message>
    <message>
        <source>当前有任务在执行，请先停止该任务！</source>
        <translation>目前有任務在執行，請先停止該任務！</translation>
    </message>
    <message>
        <source>尚未载入文件名</source>
        <translation>尚未載入檔名</translation>
    </message>
    <message>
        <source>您尚未载入待操作的文件名列表<byte value="xd"/>
<byte value="xd"/>
&gt;&gt;&gt; 点击载入文件名到列表</source>
        <translation>您尚未載入待操作的檔名清單<byte value="xd"/>
<byte value="xd"/>
&gt;&gt;&gt; 點選載入檔名到清單</translation>
    </message>
    <message>
        <source>尚未指定更名类型</source>
        <translation>尚未指定重新命名類型</translation>
    </message>
    <message>
        <source>您尚未选定控制面板里的焦点更名板块</source>
        <translation>您尚未選定控制面板裡的焦點重新命名面板</translation>
    </message>
    <message>
        <source>设置有误</source>
        <translation>設定有誤</translation>
    </message>
    <message>
        <source>无法执行</source>
        <translation>無法執行</translation>
    </message>
    <message>
        <source>更名记录</source>
        <translation>重新命名記錄</translation>
    </message>
    <message>
        <source>不能撤销</source>
        <translation>不能復原</translation>
    </message>
    <message>
        <source>撤销完毕：恢复 %1 项，%2 项未恢复</source>
        <translation>復原完畢：恢復 %1 項，%2 項未恢復</translation>
    </message>
    <message>
        <source>撤销完毕：恢复 %1 项</source>
        <translation>復原完畢：恢復 %1 項</translation>
    </message>
    <message>
        <source>撤销完毕</source>
        <translation>復原完畢</translation>
    </message>
    <message>
        <source>操作失败！</source>
        <translation>操作失敗！</translation>
    </message>
    <message>
        <source>有 %1 个项目无法撤销！具体请看：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>有 %1 個項目無法復原！具體請看：<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>更名没有正常结束</source>
        <translation>重新命名沒有正常結束</translation>
    </message>
    <message>
        <source>上次有 %1 次更名没有正常结束（程序被关闭、崩溃或断电），最近一次开始于 %2，在 %3 的“%4”面板。

这些更名已经做出了 %5 项更改。要撤销它们吗？</source>
        <translation>上次有 %1 次重新命名沒有正常結束（程式被關閉、崩潰或斷電），最近一次開始於 %2，在 %3 的“%4”面板。

這些重新命名已經做出了 %5 項更改。要復原它們嗎？</translation>
    </message>
    <message>
        <source>撤销这些更改(&amp;U)</source>
        <translation>復原這些更改(&amp;U)</translation>
    </message>
    <message>
        <source>保留更改(&amp;K)</source>
        <translation>保留更改(&amp;K)</translation>
    </message>
    <message>
        <source>先查看(&amp;L)</source>
        <translation>先檢視(&amp;L)</translation>
    </message>
    <message>
        <source>导入文本文件到列表</source>
        <translation>匯入文字檔到清單</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>无法预览音乐：缺少 GStreamer 组件 %1（请安装 gstreamer1.0-plugins-base、gstreamer1.0-plugins-good 与 gstreamer1.0-pulseaudio）</source>
        <translation>無法預覽音樂：缺少 GStreamer 元件 %1（請安裝 gstreamer1.0-plugins-base、gstreamer1.0-plugins-good 與 gstreamer1.0-pulseaudio）</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>程序名称：Quorvane
程序开发：Vextal工作室
操作提示：左击隐藏/显示,右击弹出菜单</source>
        <translation>程式名稱：Quorvane
程式開發：Vextal工作室
操作提示：按左鍵隱藏/顯示,按右鍵彈出選單</translation>
    </message>
    <message>
        <source>更新提示</source>
        <translation>更新提示</translation>
    </message>
    <message>
        <source>由于本软件的更新换代比较频繁，因此如果您想获得最新版的更完美体验，敬请随时关注软件最新版发布页。<byte value="xd"/>
<byte value="xd"/>
 &gt;&gt;&gt; 点击进入查看更新</source>
        <translation>由於本軟體的更新換代比較頻繁，因此如果您想獲得最新版的更完美體驗，敬請隨時關注軟體最新版發行頁面。<byte value="xd"/>
<byte value="xd"/>
 &gt;&gt;&gt; 點選進入檢視更新</translation>
    </message>
    <message>
        <source>编辑“歌词”标签信息</source>
        <translation>編輯“歌詞”標籤資訊</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>作用范围：</source>
        <translation>作用範圍：</translation>
    </message>
    <message>
        <source>输入过滤</source>
        <translation>輸入過濾</translation>
    </message>
    <message>
        <source>通配符元文本：</source>
        <translation>萬用字元元文字：</translation>
    </message>
    <message>
        <source>切换日期框操作？</source>
        <translation>切換日期框操作？</translation>
    </message>
    <message>
        <source>什么叫做取反？</source>
        <translation>什麼叫做取反？</translation>
    </message>
    <message>
        <source>文件名不是 UTF-8，或“修复乱码”会改动它</source>
        <translation>檔名不是 UTF-8，或“修復亂碼”會改動它</translation>
    </message>
    <message>
        <source>拖放控制</source>
        <translation>拖放控制</translation>
    </message>
    <message>
        <source>通配符的作用</source>
        <translation>萬用字元的作用</translation>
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
        <translation>萬用字元之【?】<byte value="xd"/>
代表零個或一個任意字元，全形字元也只算一個字元。如“a?.txt”可匹配 a.txt、a1.txt 和 a中.txt，但不匹配 a12.txt。<byte value="xd"/>
<byte value="xd"/>
萬用字元之【*】<byte value="xd"/>
代表任意數量的任意字元。如“*.mp3”可匹配所有 mp3 檔案。<byte value="xd"/>
<byte value="xd"/>
萬用字元之【|】<byte value="xd"/>
用來分隔多個通配規則，只要符合其中一個即算匹配。如“*.mp3|*.wma”可同時匹配 mp3 和 wma 檔案。</translation>
    </message>
    <message>
        <source>过滤取反</source>
        <translation>過濾取反</translation>
    </message>
    <message>
        <source>简单的说呢，过滤取反就是当该文件符合你的规定时就忽略(不读入)，比如应用通配符过滤这个规则【*.gif】，当取反时，所有gif文件都会被忽略，不取反的话，就只有gif文件才能读入。说的再简单点，那就是当你是公的我就说成是母的，非此即彼。</source>
        <translation>簡單的說呢，過濾取反就是當該檔案符合你的規定時就忽略(不載入)，比如應用萬用字元過濾這個規則【*.gif】，當取反時，所有gif檔案都會被忽略，不取反的話，就只有gif檔案才能載入。說的再簡單點，那就是當你是公的我就說成是母的，非此即彼。</translation>
    </message>
    <message>
        <source>切换日期框操作方式</source>
        <translation>切換日期框操作方式</translation>
    </message>
    <message>
        <source>所有的日期框都有两种操作方式<byte value="xd"/>
1、弹出日历框进行宏观选择<byte value="xd"/>
2、显示调节按钮进行微观调节<byte value="xd"/>
如想切换操作方式，可以右击日期框</source>
        <translation>所有的日期框都有兩種操作方式<byte value="xd"/>
1、彈出日曆框進行宏觀選擇<byte value="xd"/>
2、顯示調節按鈕進行微觀調節<byte value="xd"/>
如想切換操作方式，可以按右鍵日期框</translation>
    </message>
    <message>
        <source>设置主名(前缀)</source>
        <translation>設定主檔名(字首)</translation>
    </message>
    <message>
        <source>设置扩展名(后缀)</source>
        <translation>設定副檔名(字尾)</translation>
    </message>
    <message>
        <source>设置递增的执行方式</source>
        <translation>設定遞增的執行方式</translation>
    </message>
    <message>
        <source>怎样引用递增?</source>
        <translation>怎樣引用遞增?</translation>
    </message>
    <message>
        <source>引用递增</source>
        <translation>引用遞增</translation>
    </message>
    <message>
        <source>可在“重新指定主名”和“重新指定扩展名”里输入“*”号来引用本栏目的递增设置。</source>
        <translation>可在“重新指定主檔名”和“重新指定副檔名”裡輸入“*”號來引用本欄目的遞增設定。</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>删除目标：</source>
        <translation>刪除目標：</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>全半角示例</source>
        <translation>全半形範例</translation>
    </message>
    <message>
        <source>半角举例：1aA!<byte value="xd"/>
全角举例：１ａＡ！<byte value="xd"/>
<byte value="xd"/>
总的来说，全角字符一般是两个字节，而半角字符则一般只有一个字节，也就是说全角字符比半角字符在内存中的存储尺寸大，而实际上在表面看来，全角字符也比半角字符大，并且都很粗黑。</source>
        <translation>半形舉例：1aA!<byte value="xd"/>
全形舉例：１ａＡ！<byte value="xd"/>
<byte value="xd"/>
總的來說，全形字元一般是兩個位元組，而半形字元則一般只有一個位元組，也就是說全形字元比半形字元在記憶體中的儲存尺寸大，而實際上在表面看來，全形字元也比半形字元大，並且都很粗黑。</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>修改文件属性</source>
        <translation>修改檔案屬性</translation>
    </message>
    <message>
        <source>修改文件时间</source>
        <translation>修改檔案時間</translation>
    </message>
    <message>
        <source>读电脑时间</source>
        <translation>讀電腦時間</translation>
    </message>
    <message>
        <source>说明：只修改勾选的时间项目；时间部分为空的保留原值</source>
        <translation>說明：只修改勾選的時間項目；時間部分為空的保留原值</translation>
    </message>
    <message>
        <source>MP3标签</source>
        <translation>MP3標籤</translation>
    </message>
    <message>
        <source>操作版本：</source>
        <translation>操作版本：</translation>
    </message>
    <message>
        <source>    操作类型：</source>
        <translation>    操作類型：</translation>
    </message>
    <message>
        <source>单击按钮则指定本标签读出并参与MP3文件的更名</source>
        <translation>按一下按鈕則指定本標籤讀出並參與MP3檔案的重新命名</translation>
    </message>
    <message>
        <source>标签读出</source>
        <translation>標籤讀出</translation>
    </message>
    <message>
        <source>ID3v2 文本用 UTF-16</source>
        <translation>ID3v2 文字用 UTF-16</translation>
    </message>
    <message>
        <source>写入 ID3v2 标签时把文本存为 UTF-16。
不勾选时按 GBK 写入（Windows 播放器的习惯），Linux 上的播放器（Rhythmbox、Audacious、VLC 等）会把 GBK 文本显示成乱码。
与菜单“功能 › ID3v2文本用UTF-16”是同一个选项。</source>
        <translation>寫入 ID3v2 標籤時把文字存為 UTF-16。
不勾選時按 GBK 寫入（Windows 播放器的習慣），Linux 上的播放器（Rhythmbox、Audacious、VLC 等）會把 GBK 文字顯示成亂碼。
與選單“功能 › ID3v2文字用UTF-16”是同一個選項。</translation>
    </message>
    <message>
        <source>我想知道什么意思</source>
        <translation>我想知道什麼意思</translation>
    </message>
    <message>
        <source>标签写入</source>
        <translation>標籤寫入</translation>
    </message>
    <message>
        <source>修改某项标签信息，请勾选该标签，并于右边编辑框中填入新标签信息（若清除该标签信息请输入空文本）。<byte value="xd"/>
<byte value="xd"/>
保留某项标签信息原值，请去除对该标签的勾选。</source>
        <translation>修改某項標籤資訊，請勾選該標籤，並於右邊文字方塊中填入新標籤資訊（若清除該標籤資訊請輸入空文字）。<byte value="xd"/>
<byte value="xd"/>
保留某項標籤資訊原值，請去除對該標籤的勾選。</translation>
    </message>
    <message>
        <source>标签转换</source>
        <translation>標籤轉換</translation>
    </message>
    <message>
        <source>这是什么意思？</source>
        <translation>這是什麼意思？</translation>
    </message>
    <message>
        <source>Vextal小贴士</source>
        <translation>Vextal小提示</translation>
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
        <translation>【ID3v1複製到ID3v2】<byte value="xd"/>
把ID3v1中的各項標籤資訊複製到ID3v2，覆蓋ID3v2中對應的標籤。<byte value="xd"/>
<byte value="xd"/>
【ID3v2複製到ID3v1】<byte value="xd"/>
把ID3v2中的各項標籤資訊複製到ID3v1，覆蓋ID3v1中對應的標籤。<byte value="xd"/>
<byte value="xd"/>
【ID3v1和ID3v2標籤交換】<byte value="xd"/>
兩個版本的對應標籤資訊互相交換。<byte value="xd"/>
<byte value="xd"/>
【ID3v1和ID3v2標籤互補】<byte value="xd"/>
兩個版本同時以對方的標籤資訊填補自己缺少的標籤。“互補”是同時補全兩個版本，而“標籤讀出”頁中的“版本間動態智慧互補”只是在讀出時用另一版本補全所選的版本。</translation>
    </message>
    <message>
        <source>标签复制</source>
        <translation>標籤複製</translation>
    </message>
    <message>
        <source>拼音</source>
        <translation>拼音</translation>
    </message>
    <message>
        <source>大小写：</source>
        <translation>大小寫：</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>文字檔</translation>
    </message>
    <message>
        <source>可提取的文件类型：</source>
        <translation>可提取的檔案類型：</translation>
    </message>
    <message>
        <source>正则表达式</source>
        <translation>正規表示式</translation>
    </message>
    <message>
        <source>变更文件的路径</source>
        <translation>變更檔案的路徑</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>小贴士</source>
        <translation>小提示</translation>
    </message>
    <message>
        <source>到该目录下</source>
        <translation>到該資料夾下</translation>
    </message>
    <message>
        <source>选择一个目录：</source>
        <translation>選擇一個資料夾：</translation>
    </message>
    <message>
        <source>Vextal小贴士 - 路径板块</source>
        <translation>Vextal小提示 - 路徑面板</translation>
    </message>
    <message>
        <source>允许使用元变量。应用本功能板块必需的元变量分别为：<byte value="xd"/>
[父目录]、[父父目录]、[主名]、[文件名]<byte value="xd"/>
其中[父目录]与[父父目录]返回的目录路径尾部不包含“/”斜杠号，如果在父目录的后边还要加上自定义目录路径如主名，就必须在两者中间加上“/”斜杠号，结果如：[父目录]/[主名]。<byte value="xd"/>
允许给出不存在的(单层或多层)目录，程序会自动创建它。</source>
        <translation>允許使用元變數。應用本功能面板必需的元變數分別為：<byte value="xd"/>
[父目录]、[父父目录]、[主名]、[文件名]<byte value="xd"/>
其中[父目录]與[父父目录]返回的資料夾路徑尾部不包含“/”斜槓號，如果在父資料夾的後邊還要加上自訂資料夾路徑如主檔名，就必須在兩者中間加上“/”斜槓號，結果如：[父目录]/[主名]。<byte value="xd"/>
允許給出不存在的(單層或多層)資料夾，程式會自動建立它。</translation>
    </message>
    <message>
        <source>追加文本</source>
        <translation>追加文字</translation>
    </message>
    <message>
        <source>在</source>
        <translation>在</translation>
    </message>
    <message>
        <source>的</source>
        <translation>的</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>檔案類型：</translation>
    </message>
    <message>
        <source>编辑...</source>
        <translation>編輯...</translation>
    </message>
    <message>
        <source>请输入将要于文本文件中特定位置追加的文本：</source>
        <translation>請輸入將要於文字檔中特定位置追加的文字：</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>分割文件</source>
        <translation>分割檔案</translation>
    </message>
    <message>
        <source>我想了解下...</source>
        <translation>我想了解下...</translation>
    </message>
    <message>
        <source>标志字符串用作分割的依据，在分割目标文件中，允许存在多个标志字符串，事实上也只有这样，以标志字符串作为依据的分割操作才能正常进行。标志字符串可以是任意字符的任意数量的组合，如换行符，这将表示将文档中每一个换行段落都分割并写出。<byte value="xd"/>
当双击编辑框时也将打开本对话框，当当前分割依据必须是标志字符串。按字节数和按字符数作为分割依据的，请直接在右边的编辑框输入数字。请输入标志字符串：</source>
        <translation>標誌字串用作分割的依據，在分割目標檔案中，允許存在多個標誌字串，事實上也只有這樣，以標誌字串作為依據的分割操作才能正常進行。標誌字串可以是任意字元的任意數量的組合，如換行符，這將表示將文件中每一個換行段落都分割並寫出。<byte value="xd"/>
當按兩下文字方塊時也將開啟本對話方塊，當目前分割依據必須是標誌字串。按位元組數和按字元數作為分割依據的，請直接在右邊的文字方塊輸入數字。請輸入標誌字串：</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>按字节数和按字符数的分割参数不能为 0 或小于 0，若以此执行将会产生错误！</source>
        <translation>按位元組數和按字元數的分割引數不能為 0 或小於 0，若以此執行將會產生錯誤！</translation>
    </message>
    <message>
        <source>这个保存路径是动态的，需要使用元变量来配合。比如说，想将所分割的多份文件写到同一目录，则需用元变量“[父目录]”或“[目录]”来表示，若想在父目录的基础上以父分割文件的前缀名新建一个目录，并写到该新目录，则用“[父目录]/[主名]”来表示。<byte value="xd"/>
至于文件名部分，则需要插入递增标志“*”来代表递增的数字，这样将使每一份分割后的文件命名都不会重复，如“[主名]*.[扩展名]”，[主名]表示沿用源分割文件的前缀名称，[扩展名]则是沿用源分割文件的后缀，递增标识符“*”可以放在文件名的任何地方。<byte value="xd"/>
根据上述应用分析，目录 + 文件名的元变量组合为“[父目录]/[主名]/[主名]*.[扩展名]”，也可以写成“[目录]/[主名]/*.[主名].[扩展名]”。</source>
        <translation>這個儲存路徑是動態的，需要使用元變數來配合。比如說，想將所分割的多份檔案寫到同一資料夾，則需用元變數“[父目录]”或“[目录]”來表示，若想在父資料夾的基礎上以父分割檔案的字首名新建一個資料夾，並寫到該新資料夾，則用“[父目录]/[主名]”來表示。<byte value="xd"/>
至於檔名部分，則需要插入遞增標誌“*”來代表遞增的數字，這樣將使每一份分割後的檔案命名都不會重複，如“[主名]*.[扩展名]”，[主名]表示沿用源分割檔案的字首名稱，[扩展名]則是沿用源分割檔案的字尾，遞增識別符號“*”可以放在檔名的任何地方。<byte value="xd"/>
根據上述應用分析，資料夾 + 檔名的元變數組合為“[父目录]/[主名]/[主名]*.[扩展名]”，也可以寫成“[目录]/[主名]/*.[主名].[扩展名]”。</translation>
    </message>
    <message>
        <source>创建空白目录或文件</source>
        <translation>建立空白資料夾或檔案</translation>
    </message>
    <message>
        <source>什么叫混合?</source>
        <translation>什麼叫混合?</translation>
    </message>
    <message>
        <source>编辑路径列表...</source>
        <translation>編輯路徑清單...</translation>
    </message>
    <message>
        <source>关于混合创建：<byte value="xd"/>
混合创建即允许路径列表中交叉包含待创建的目录和文件路径。<byte value="xd"/>
默认情况下，路径将会被识别为文件，若想指定为目录，请在目录路径前加上“?”符号。<byte value="xd"/>
请输入所有将被创建的路径的列表：</source>
        <translation>關於混合建立：<byte value="xd"/>
混合建立即允許路徑清單中交叉包含待建立的資料夾和檔案路徑。<byte value="xd"/>
預設情況下，路徑將會被識別為檔案，若想指定為資料夾，請在資料夾路徑前加上“?”符號。<byte value="xd"/>
請輸入所有將被建立的路徑的清單：</translation>
    </message>
    <message>
        <source>混合创建</source>
        <translation>混合建立</translation>
    </message>
    <message>
        <source>混合创建即允许路径列表中交叉包含待创建的目录和文件路径。<byte value="xd"/>
默认情况下，路径将会被识别为文件，若想指定为目录，请在目录路径前加上“?”符号。</source>
        <translation>混合建立即允許路徑清單中交叉包含待建立的資料夾和檔案路徑。<byte value="xd"/>
預設情況下，路徑將會被識別為檔案，若想指定為資料夾，請在資料夾路徑前加上“?”符號。</translation>
    </message>
    <message>
        <source>元变量</source>
        <translation>元變數</translation>
    </message>
    <message>
        <source>元变量是用中括号括起的名称，如 [父目录]、[修改年]。启用元变量后，在支持元变量的编辑框中写入它们，程序会为每个文件把它们换成实际的内容。
在这些编辑框中输入“[”即可弹出元变量列表，并支持按首拼输入。</source>
        <translation>元變數是用中括號括起的名稱，如 [父目录]、[修改年]。啟用元變數後，在支援元變數的文字方塊中寫入它們，程式會為每個檔案把它們換成實際的內容。
在這些文字方塊中輸入“[”即可彈出元變數清單，並支援按首拼輸入。</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>列表框元变量</source>
        <translation>清單元變數</translation>
    </message>
    <message>
        <source>请给出文本文件的类型，各类型之间以半角逗号,分隔：</source>
        <translation>請給出文字檔的類型，各類型之間以半形逗號,分隔：</translation>
    </message>
    <message>
        <source>指定文件类型</source>
        <translation>指定檔案類型</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>組合</translation>
    </message>
    <message>
        <source>各步骤按顺序作用于文件名，预览和更名都只需一次，撤销也只需一次；勾掉的步骤被跳过。作用于文件本身的面板（属性、时间、标签、路径、文本、分割、创建）只能作为最后一步。</source>
        <translation>各步驟依序作用於檔名，預覽和重新命名都只需一次，復原也只需一次；取消勾選的步驟會被略過。作用於檔案本身的面板（屬性、時間、標籤、路徑、文字、分割、建立）只能作為最後一步。</translation>
    </message>
    <message>
        <source>（正在编辑）</source>
        <translation>（正在編輯）</translation>
    </message>
    <message>
        <source>作用于文件本身：只能作为最后一步</source>
        <translation>作用於檔案本身：只能作為最後一步</translation>
    </message>
    <message>
        <source>指向目标：</source>
        <translation>指向目標：</translation>
    </message>
    <message>
        <source>字体文件的内置名称：</source>
        <translation>字型檔案的內建名稱：</translation>
    </message>
    <message>
        <source>歌词摘要：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>歌詞摘要：<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>当前MP3文件没有任何标签信息</source>
        <translation>目前MP3檔案沒有任何標籤資訊</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>文字</translation>
    </message>
    <message>
        <source> - 预览图像</source>
        <translation> - 預覽影像</translation>
    </message>
    <message>
        <source>没有内容</source>
        <translation>沒有內容</translation>
    </message>
    <message>
        <source> - 预览文本。摘要信息（前10000）</source>
        <translation> - 預覽文字。摘要資訊（前10000）</translation>
    </message>
    <message>
        <source>修改公式设置</source>
        <translation>修改公式設定</translation>
    </message>
    <message>
        <source>公式设置</source>
        <translation>公式設定</translation>
    </message>
    <message>
        <source>新增列名:</source>
        <translation>新增欄名:</translation>
    </message>
    <message>
        <source>相关计算列:</source>
        <translation>相關計算欄:</translation>
    </message>
    <message>
        <source>公式:</source>
        <translation>公式:</translation>
    </message>
    <message>
        <source>运算符号说明:“+”、“-”、“*”、“/”、括号嵌套。</source>
        <translation>運算子號說明:“+”、“-”、“*”、“/”、括號巢狀。</translation>
    </message>
    <message>
        <source>公式样式:[第一列]*12(52+13)/(14-3)-[第三列]</source>
        <translation>公式樣式:[第一列]*12(52+13)/(14-3)-[第三列]</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>正在生成预览，请稍候...</source>
        <translation>正在生成預覽，請稍候...</translation>
    </message>
    <message>
        <source>打印预览设置</source>
        <translation>列印預覽設定</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>行列设置</source>
        <translation>列與欄設定</translation>
    </message>
    <message>
        <source>统计/颜色</source>
        <translation>統計/顏色</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>列印預覽</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>居中打印</source>
        <translation>居中列印</translation>
    </message>
    <message>
        <source>打印标题：</source>
        <translation>列印標題：</translation>
    </message>
    <message>
        <source>页眉文字：</source>
        <translation>頁首文字：</translation>
    </message>
    <message>
        <source>页脚文字：</source>
        <translation>頁尾文字：</translation>
    </message>
    <message>
        <source>备注文字：</source>
        <translation>備註文字：</translation>
    </message>
    <message>
        <source>页号位置：</source>
        <translation>頁號位置：</translation>
    </message>
    <message>
        <source>每页行数：</source>
        <translation>每頁列數：</translation>
    </message>
    <message>
        <source>(空为自动分页)</source>
        <translation>(空為自動分頁)</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>字型大小：</translation>
    </message>
    <message>
        <source>(可空)</source>
        <translation>(可空)</translation>
    </message>
    <message>
        <source>纸张设置:</source>
        <translation>紙張設定:</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>縱向</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>线条类别:</source>
        <translation>線條類別:</translation>
    </message>
    <message>
        <source>选择打印列</source>
        <translation>選擇列印欄</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>增加序号列</source>
        <translation>增加序號欄</translation>
    </message>
    <message>
        <source>自定义列</source>
        <translation>自訂欄</translation>
    </message>
    <message>
        <source>列名</source>
        <translation>欄名</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>千分位分隔</source>
        <translation>千分位分隔</translation>
    </message>
    <message>
        <source>保留位数：</source>
        <translation>保留位數：</translation>
    </message>
    <message>
        <source>( -3至3 )</source>
        <translation>( -3至3 )</translation>
    </message>
    <message>
        <source>合计/统计行</source>
        <translation>合計/統計列</translation>
    </message>
    <message>
        <source>不打印</source>
        <translation>不列印</translation>
    </message>
    <message>
        <source>打印合计</source>
        <translation>打印合計</translation>
    </message>
    <message>
        <source>打印统计</source>
        <translation>列印統計</translation>
    </message>
    <message>
        <source>选择统计列</source>
        <translation>選擇統計欄</translation>
    </message>
    <message>
        <source>保留位数:</source>
        <translation>保留位數:</translation>
    </message>
    <message>
        <source>背景颜色设置</source>
        <translation>背景顏色設定</translation>
    </message>
    <message>
        <source>没有选择任何要删除的列名！</source>
        <translation>沒有選擇任何要刪除的欄名！</translation>
    </message>
    <message>
        <source>列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！</source>
        <translation>欄寬超過了設定紙張的寬度，確定將進行縮放列印，取消重新設定合適的紙張！</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>打印列表</source>
        <translation>列印清單</translation>
    </message>
    <message>
        <source>请输入文本，或读入文本，编辑完毕后请按下 Ctrl + 回车键返回：</source>
        <translation>請輸入文字，或載入文字，編輯完畢後請按下 Ctrl + Enter 鍵返回：</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>打开文本文件(&amp;0)</source>
        <translation>開啟文字檔(&amp;0)</translation>
    </message>
    <message>
        <source>另存到文本文件(&amp;1)</source>
        <translation>另存到文字檔(&amp;1)</translation>
    </message>
    <message>
        <source>确认(&amp;2)</source>
        <translation>確認(&amp;2)</translation>
    </message>
    <message>
        <source>取消(&amp;3)</source>
        <translation>取消(&amp;3)</translation>
    </message>
    <message>
        <source>选择文件(&amp;0)</source>
        <translation>選擇檔案(&amp;0)</translation>
    </message>
    <message>
        <source>另存编辑框中的文本数据到文件：</source>
        <translation>另存文字方塊中的文字資料到檔案：</translation>
    </message>
    <message>
        <source>Win文本(*.txt)</source>
        <translation>Win文字(*.txt)</translation>
    </message>
    <message>
        <source>所有文档(*)</source>
        <translation>所有文件(*)</translation>
    </message>
    <message>
        <source>写出成功！</source>
        <translation>寫出成功！</translation>
    </message>
    <message>
        <source>写出失败！</source>
        <translation>寫出失敗！</translation>
    </message>
    <message>
        <source>选择文件名：</source>
        <translation>選擇檔名：</translation>
    </message>
    <message>
        <source>读入文本：</source>
        <translation>載入文字：</translation>
    </message>
    <message>
        <source>Win文本(*.txt);;所有文档(*)</source>
        <translation>Win文字(*.txt);;所有文件(*)</translation>
    </message>
    <message>
        <source>选择操作方式</source>
        <translation>選擇操作方式</translation>
    </message>
    <message>
        <source>请选择操作方式(输入对应的数字即可)：
0、覆盖被选文本或插入光标点；1、覆盖当前编辑框的所有数据；2、在当前编辑框的尾部加入；3、复制到剪辑板</source>
        <translation>請選擇操作方式(輸入對應的數字即可)：
0、覆蓋被選文字或插入游標點；1、覆蓋目前文字方塊的所有資料；2、在目前文字方塊的尾部加入；3、複製到剪貼簿</translation>
    </message>
    <message>
        <source>未知的面板：%1（请用 0 到 18 或标签名，如 替换）</source>
        <translation>未知的面板：%1（請用 0 到 18 或標籤名，如 替换）</translation>
    </message>
    <message>
        <source>--set 需要 名称=值，收到的是：%1</source>
        <translation>--set 需要 名稱=值，收到的是：%1</translation>
    </message>
    <message>
        <source>--print-formula 需要 名称=公式，收到的是：%1</source>
        <translation>--print-formula 需要 名稱=公式，收到的是：%1</translation>
    </message>
    <message>
        <source>--export-encoding 只能是 utf-8 或 gbk，收到的是：%1</source>
        <translation>--export-encoding 只能是 utf-8 或 gbk，收到的是：%1</translation>
    </message>
    <message>
        <source>--export-line-end 只能是 lf 或 crlf，收到的是：%1</source>
        <translation>--export-line-end 只能是 lf 或 crlf，收到的是：%1</translation>
    </message>
    <message>
        <source>未知的面板：%1</source>
        <translation>未知的面板：%1</translation>
    </message>
    <message>
        <source>--repair-names 运行“转换”面板，不能与其他 --panel 同用</source>
        <translation>--repair-names 執行「转换」面板，不能與其他 --panel 同時使用</translation>
    </message>
    <message>
        <source>%1 需要一个值</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>%1 不带值</source>
        <translation>%1 不帶值</translation>
    </message>
    <message>
        <source>未知的选项：%1（见 --help）</source>
        <translation>未知的選項：%1（見 --help）</translation>
    </message>
    <message>
        <source>--print-* 选项需要 --print-pdf 文件</source>
        <translation>--print-* 選項需要 --print-pdf 檔案</translation>
    </message>
    <message>
        <source>--print-count 与 --print-sum 不能同用（只有一行合计）</source>
        <translation>--print-count 與 --print-sum 不能同用（只有一行合計）</translation>
    </message>
    <message>
        <source>--preset 与 --steps 不能同用（步骤文件就是“组合”面板的方案）</source>
        <translation>--preset 與 --steps 不能同用（步驟檔案就是“组合”面板的方案）</translation>
    </message>
    <message>
        <source>--journal 把更名记录到磁盘，需要 --apply</source>
        <translation>--journal 把重新命名記錄到磁碟，需要 --apply</translation>
    </message>
    <message>
        <source>--export-encoding 与 --export-line-end 需要 --export 文件</source>
        <translation>--export-encoding 與 --export-line-end 需要 --export 檔案</translation>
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
        <translation>用法：quorvane-cli [選項] 路徑...
      命令 | quorvane-cli [選項]
      quorvane-cli --undo 記錄檔 | --undo-run 編號 | --history [--json]
      quorvane-cli --list-controls [面板]

把每個路徑載入清單（資料夾給出其中的檔案，然後是其子資料夾），經過設定檔中儲存的輸入過濾，
勾選每一行，以預覽方式執行一個面板，並為每行輸出一行：目前名稱、一個 TAB、預覽單元格。
面板 7（屬性）輸出屬性單元格，面板 8（時間）輸出三個時間單元格；加 --apply 後，面板 13（路徑）
輸出每個項目現在的位置。面板 16（建立）不需要路徑。沒有給出路徑而標準輸入不是終端時，
從標準輸入逐行讀取路徑。執行摘要寫到標準錯誤；長時間執行時，若標準錯誤是終端，
會在那裡顯示一行進度。

選項與路徑可按任意順序給出；&quot;--opt=值&quot; 與 &quot;--opt 值&quot; 相同，短選項可以合寫（&quot;-rq0&quot;），
&quot;--&quot; 之後的每個引數都是路徑。

每行中名稱裡的反斜槓、TAB、換行和歸位字元寫成 \\、\t、\n 和 \r，因此每行就是一行清單，
每個 TAB 分隔兩個單元格。不是有效 UTF-8 的名稱按原位元組寫出，因此輸出中的資料夾與名稱能在
磁碟上找到它。

選項：
  -p, --panel N          面板：0 到 18 或標籤名
                         （过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则
                          路径 文本 分割 创建 元变量 组合）；不加時為 --preset 儲存時的
                         面板，否則為 替换
  -s, --set 名稱=值      設定面板視窗的一個控制項（可重複）；布林值寫成 真/假、true/false
                         或 1/0，下拉式選單用序號，日期寫成 YYYY-MM-DD
  --preset 名稱|檔案     在儲存的設定之上載入一個方案（由視窗的“方案”選單或 --save-preset
                         儲存），先於 --panel 和 --set，後兩者仍可覆蓋它；本版本不認識的
                         鍵會在標準錯誤中列出並略過
  --steps 檔案           執行該檔案中儲存的步驟清單（“组合”面板的方案）
  --save-preset 名稱     把面板經 --preset 和 --set 之後的設定以該名稱儲存為方案（取代同名
                         方案），存於 $XDG_CONFIG_HOME/Quorvane/方案/名稱.ini
  --list-presets         輸出已儲存方案的名稱，每行一個
  --ini 檔案             從該檔案而不是使用者的 Quorvane.ini 讀取設定
  --save                 把設定（含 --set 的更改）寫回 INI 檔案；不加則不寫任何 INI 檔案
  -r, --recursive        進入子資料夾（即“遍歷子資料夾”）
  --apply                修改檔案（執行重新命名）而不是預覽
  --journal 檔案         與 --apply 同用：每項更改發生時記錄到該檔案（檔案在第一項更改
                         之前建立，無法建立時拒絕執行）；被終止或中斷的執行留下的記錄
                         仍然可用
  --undo 檔案            復原該檔案記錄的重新命名，從最新的更改開始；已不是當初所改項目的
                         條目會被跳過並報告；一份記錄只能復原一次，也不會在另一個重新命名
                         或復原佔用它時復原
  --history              列出重新命名歷史，最新的在前：編號、開始時間、面板、資料夾、更改數、
                         狀態（TSV，加 --json 則為 JSON 物件）
  --undo-run 編號        復原歷史中的一次重新命名；之後的重新命名又改過的條目會被跳過，並以那次
                         重新命名為原因
  --no-history           與 --apply 同用：這次重新命名不記入重新命名歷史（每次 --apply 預設都會
                         記入 $XDG_STATE_HOME/Quorvane）
  --import 檔案          另外載入該檔案列出的路徑，每行一個（LF 或 CR LF；每行各自為
                         UTF-8 或 GB18030；相對路徑從目前資料夾算起）；&quot;-&quot; 或管道從標準
                         輸入讀取清單。不指向任何項目的行會在標準錯誤中報告，並使結束
                         狀態為 1
  -0, --null             列出的路徑以 NUL 位元組而不是換行分隔
                         （find -print0 | quorvane-cli -0）
  -q, --quiet            不輸出摘要、提示和進度行；只輸出各行與錯誤
  --hidden               也從資料夾載入名稱以 &quot;.&quot; 開頭的項目
                         （即桌面程式的“顯示隱藏檔案”選項）
  --json                 每行輸出一個 JSON 物件而不是 TSV：
                         {&quot;name&quot;, &quot;folder&quot;, &quot;preview&quot; 或 &quot;new_name&quot;, &quot;status&quot;, &quot;error&quot;}；
                         status 為 &quot;preview&quot;、&quot;renamed&quot;、&quot;unchanged&quot; 或 &quot;failed&quot;；名稱中
                         不是有效 UTF-8 的位元組寫成 \udcXX（XX 為其值），Python 的
                         os.fsencode(json.loads(...)) 可把它還原；修復亂碼名稱時還有
                         &quot;encoding&quot;（名稱位元組原來的編碼，沒有可讀的解讀時為 null）、
                         &quot;misread_as&quot;（工具誤用來解碼的內碼表）和 &quot;possible&quot;（得分同樣高的
                         其他解讀：請檢查該行）
  --repair-names         讓亂碼名稱恢復可讀：即帶“修復亂碼”的“轉換”面板
                         （GBK、Big5 和 Shift-JIS 位元組；被壓縮工具及內碼表 437、850、1252
                         或 Latin-1 弄亂的名稱；兩次編碼的 UTF-8）
  --export 檔案          執行之後按設定檔中儲存的匯出形式把清單寫入該檔案
                         （导出 節；預設為完整路徑）
  --export-encoding E    匯出檔案的編碼：gbk（GB18030）或 utf-8；預設為設定檔中儲存的
                         編碼（导出/文件编码，未改動時為 GBK）
  --export-line-end L    行之間用 crlf 或 lf；預設 gbk 用 crlf，utf-8 用 lf
  --print-pdf 檔案       執行之後把勾選的行作為表格報表列印到該 PDF 檔案，使用設定檔
                         旁 打印配置.txt 中儲存的選項（標題、頁首與頁尾 &quot;左|中|右&quot;、頁號、
                         紙張、序號欄、顏色）；不需要顯示器
  --print-column 標題    要列印的清單欄（可重複；預設為顯示的欄）；還有 序号 和
                         文件大小(字节)，即以位元組數表示的大小
  --print-formula 名稱=公式
                         計算欄，如 千位元組=[文件大小(字节)]/1024（可重複）；對數字和
                         [列] 單元格使用 + - * / 和括號
  --print-sum 標題       對該欄求和的統計行（可重複）
  --print-count          統計記錄數的合計行
  --list-controls [P]    輸出所有面板或面板 P 的控制項（名稱、類型、預設值、INI 位置）
  -h, --help             本說明
  -V, --version          程式的版本

結束狀態：每個項目都完成時為 0；有項目失敗（其記錄在標準錯誤中，或有匯入行不指向任何
項目）或無法寫出輸出時為 1；用法錯誤、未知的控制項名、無法執行的面板或無法建立的記錄為 2；
預覽的讀取方提前停止（`| head`）時為 141。Ctrl-C（SIGINT）或 SIGTERM 會在兩個項目之間
停止執行，補全記錄，並以 130 或 143 結束。

範例：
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
        <translation>%1：這份記錄已經復原過</translation>
    </message>
    <message>
        <source>%1：这份日志的更名或撤销仍在进行，请在它结束后再试</source>
        <translation>%1：這份記錄的重新命名或復原仍在進行，請在它結束後再試</translation>
    </message>
    <message>
        <source>恢复 %1 项，失败 %2 项</source>
        <translation>恢復 %1 項，失敗 %2 項</translation>
    </message>
    <message>
        <source>更名历史中没有 %1（见 --history）</source>
        <translation>重新命名歷史中沒有 %1（見 --history）</translation>
    </message>
    <message>
        <source>表格比纸宽，已缩放到纸宽</source>
        <translation>表格比紙寬，已縮放到紙寬</translation>
    </message>
    <message>
        <source>无法写入报表：%1</source>
        <translation>無法寫入報表：%1</translation>
    </message>
    <message>
        <source>%1 行共 %2 页，已写入 %3</source>
        <translation>%1 行共 %2 頁，已寫入 %3</translation>
    </message>
    <message>
        <source>没有方案 %1（见 --list-presets）</source>
        <translation>沒有方案 %1（見 --list-presets）</translation>
    </message>
    <message>
        <source>%1 里没有步骤列表（它不是“组合”面板的方案）</source>
        <translation>%1 裡沒有步驟清單（它不是“组合”面板的方案）</translation>
    </message>
    <message>
        <source>%1：跳过了本版本不认识的设置：</source>
        <translation>%1：略過了本版本不認識的設定：</translation>
    </message>
    <message>
        <source>没有这个文件或目录：%1</source>
        <translation>沒有這個檔案或資料夾：%1</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>标准输入</source>
        <translation>標準輸入</translation>
    </message>
    <message>
        <source>%1：指向的项目不存在：%2</source>
        <translation>%1：指向的項目不存在：%2</translation>
    </message>
    <message>
        <source>%1：%2 项中有 %3 项指向的项目不存在</source>
        <translation>%1：%2 項中有 %3 項指向的項目不存在</translation>
    </message>
    <message>
        <source>您选择的文件格式错误或没有内容！导入失败！</source>
        <translation>您選擇的檔案格式錯誤或沒有內容！匯入失敗！</translation>
    </message>
    <message>
        <source>无法把列表写入 %1</source>
        <translation>無法把清單寫入 %1</translation>
    </message>
    <message>
        <source>已中断；最后处理的项目之后的项目保持原样</source>
        <translation>已中斷；最後處理的項目之後的項目保持原樣</translation>
    </message>
    <message>
        <source>无法写入日志，更名已停止</source>
        <translation>無法寫入記錄，重新命名已停止</translation>
    </message>
    <message>
        <source>无法写出结果：%1</source>
        <translation>無法寫出結果：%1</translation>
    </message>
    <message>
        <source>警告：--set %1：%2</source>
        <translation>警告：--set %1：%2</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>無法寫入設定檔：%1</translation>
    </message>
    <message>
        <source>方案 %1 已保存到 %2</source>
        <translation>方案 %1 已儲存到 %2</translation>
    </message>
    <message>
        <source>没有给出路径（见 --help）</source>
        <translation>沒有給出路徑（見 --help）</translation>
    </message>
    <message>
        <source>无事可做：列表是空的</source>
        <translation>無事可做：清單是空的</translation>
    </message>
    <message>
        <source>创建日期</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>访问日期</source>
        <translation>存取日期</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>我的文档</source>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>我的收藏夹</source>
        <translation>我的收藏夾</translation>
    </message>
    <message>
        <source>系统桌面</source>
        <translation>系統桌面</translation>
    </message>
    <message>
        <source>系统字体</source>
        <translation>系統字型</translation>
    </message>
    <message>
        <source>开始菜单组</source>
        <translation>開始選單組</translation>
    </message>
    <message>
        <source>程序菜单组</source>
        <translation>程式選單組</translation>
    </message>
    <message>
        <source>启动菜单组</source>
        <translation>啟動選單組</translation>
    </message>
    <message>
        <source>程序数据目录</source>
        <translation>程式資料夾</translation>
    </message>
    <message>
        <source>Windows安装目录</source>
        <translation>Windows安裝資料夾</translation>
    </message>
    <message>
        <source>Windows系统目录</source>
        <translation>Windows系統資料夾</translation>
    </message>
    <message>
        <source>临时文件目录</source>
        <translation>臨時檔案資料夾</translation>
    </message>
    <message>
        <source>&amp;8、移动文件</source>
        <translation>&amp;8、移動檔案</translation>
    </message>
    <message>
        <source>&amp;9、复制文件</source>
        <translation>&amp;9、複製檔案</translation>
    </message>
    <message>
        <source>&amp;1、删除文件</source>
        <translation>&amp;1、刪除檔案</translation>
    </message>
    <message>
        <source>&amp;2、创建链接</source>
        <translation>&amp;2、建立連結</translation>
    </message>
    <message>
        <source>&amp;3、打开文件</source>
        <translation>&amp;3、開啟檔案</translation>
    </message>
    <message>
        <source>&amp;4、定位文件</source>
        <translation>&amp;4、定位檔案</translation>
    </message>
    <message>
        <source>&amp;5、访问上级</source>
        <translation>&amp;5、存取上層</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>更名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>读入</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>不选</source>
        <translation>不選</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>反選</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>调节</source>
        <translation>調節</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&amp;1、关闭系统并断开电源</source>
        <translation>&amp;1、關閉系統並斷開電源</translation>
    </message>
    <message>
        <source>&amp;2、关闭系统然后重新启动</source>
        <translation>&amp;2、關閉系統然後重新啟動</translation>
    </message>
    <message>
        <source>&amp;3、注销当前用户</source>
        <translation>&amp;3、登出目前使用者</translation>
    </message>
    <message>
        <source>&amp;4、让系统处于随时可恢复的休眠状态</source>
        <translation>&amp;4、讓系統處於隨時可恢復的休眠狀態</translation>
    </message>
    <message>
        <source>&amp;5、让系统就像动物一样冬眠</source>
        <translation>&amp;5、讓系統就像動物一樣冬眠</translation>
    </message>
    <message>
        <source>注意：“休眠”把系统挂起到内存，“冬眠”把系统挂起到硬盘，冬眠需要系统已配置足够的交换空间。<byte value="xd"/>
<byte value="xd"/>
在有些时候因为某些因素的阻碍会导致关闭失败，这时您就需要在单击菜单命令的同时按下Ctrl键来强制关闭！<byte value="xd"/>
<byte value="xd"/>
默认情况下在您单击关闭系统菜单命令时，程序都会弹出信息框来询问您是否确定操作，如果您不愿意每次都提示，可以勾选【以上操作都不予询问】菜单项，这样以后就不会再提示啦！</source>
        <translation>注意：“休眠”把系統掛起到記憶體，“冬眠”把系統掛起到硬碟，冬眠需要系統已設定足夠的交換空間。<byte value="xd"/>
<byte value="xd"/>
在有些時候因為某些因素的阻礙會導致關閉失敗，這時您就需要在按一下選單命令的同時按下Ctrl鍵來強制關閉！<byte value="xd"/>
<byte value="xd"/>
預設情況下在您按一下關閉系統選單命令時，程式都會彈出資訊框來詢問您是否確定操作，如果您不願意每次都提示，可以勾選【以上操作都不予詢問】選單項，這樣以後就不會再提示啦！</translation>
    </message>
    <message>
        <source>&amp;1、蓝色海洋</source>
        <translation>&amp;1、藍色海洋</translation>
    </message>
    <message>
        <source>&amp;2、灰色水泥</source>
        <translation>&amp;2、灰色水泥</translation>
    </message>
    <message>
        <source>&amp;3、雅绿树林</source>
        <translation>&amp;3、雅綠樹林</translation>
    </message>
    <message>
        <source>&amp;4、粉红女孩</source>
        <translation>&amp;4、粉紅女孩</translation>
    </message>
    <message>
        <source>&amp;5、青春四射</source>
        <translation>&amp;5、青春四射</translation>
    </message>
    <message>
        <source>&amp;6、古朴纯然</source>
        <translation>&amp;6、古樸純然</translation>
    </message>
    <message>
        <source>歌名 = #1+</source>
        <translation>歌名 = #1+</translation>
    </message>
    <message>
        <source>演唱 = #2+</source>
        <translation>演唱 = #2+</translation>
    </message>
    <message>
        <source>原创 = #3+</source>
        <translation>原創 = #3+</translation>
    </message>
    <message>
        <source>作曲 = #4+</source>
        <translation>作曲 = #4+</translation>
    </message>
    <message>
        <source>专辑 = #5+</source>
        <translation>專輯 = #5+</translation>
    </message>
    <message>
        <source>年代 = #6+</source>
        <translation>年代 = #6+</translation>
    </message>
    <message>
        <source>注释 = #7+</source>
        <translation>註釋 = #7+</translation>
    </message>
    <message>
        <source>歌词 = #8+</source>
        <translation>歌詞 = #8+</translation>
    </message>
    <message>
        <source>音轨 = #9+</source>
        <translation>音軌 = #9+</translation>
    </message>
    <message>
        <source>流派 = #00+</source>
        <translation>流派 = #00+</translation>
    </message>
    <message>
        <source>链接 = #01+</source>
        <translation>連結 = #01+</translation>
    </message>
    <message>
        <source>版权 = #02+</source>
        <translation>版權 = #02+</translation>
    </message>
    <message>
        <source>编码 = #03+</source>
        <translation>編碼 = #03+</translation>
    </message>
    <message>
        <source>时</source>
        <translation>時</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>添加步骤</source>
        <translation>新增步驟</translation>
    </message>
    <message>
        <source>把所选面板现在的设置作为一步加到最后</source>
        <translation>把所選面板現在的設定作為一步加到最後</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>在该步骤的面板里显示并修改它的设置；回到“组合”面板即存回</source>
        <translation>在該步驟的面板裡顯示並修改它的設定；回到“組合”面板即存回</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>把所选步骤提前一步</source>
        <translation>把所選步驟提前一步</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>把所选步骤推后一步</source>
        <translation>把所選步驟延後一步</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>从列表中移除所选步骤</source>
        <translation>從清單中移除所選步驟</translation>
    </message>
    <message>
        <source>标题行颜色：</source>
        <translation>標題列顏色：</translation>
    </message>
    <message>
        <source>奇数行颜色：</source>
        <translation>奇數列顏色：</translation>
    </message>
    <message>
        <source>偶数行颜色：</source>
        <translation>偶數列顏色：</translation>
    </message>
    <message>
        <source>细线表格</source>
        <translation>細線表格</translation>
    </message>
    <message>
        <source>粗框表格</source>
        <translation>粗框表格</translation>
    </message>
    <message>
        <source>只有横线</source>
        <translation>只有橫線</translation>
    </message>
    <message>
        <source>只有外框</source>
        <translation>只有外框</translation>
    </message>
    <message>
        <source>默认颜色</source>
        <translation>預設顏色</translation>
    </message>
    <message>
        <source>自带配色</source>
        <translation>自帶配色</translation>
    </message>
    <message>
        <source>自定义行</source>
        <translation>自訂列</translation>
    </message>
    <message>
        <source> 毫秒</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> 分</translation>
    </message>
    <message>
        <source> 时</source>
        <translation> 時</translation>
    </message>
    <message>
        <source>无法读取文件时间</source>
        <translation>無法讀取檔案時間</translation>
    </message>
    <message>
        <source>返回文件的完整路径，如 /home/user/照片/旅行.jpg。</source>
        <translation>返回檔案的完整路徑，如 /home/user/照片/旅行.jpg。</translation>
    </message>
    <message>
        <source>返回文件所在的目录，尾部不含“/”，如 /home/user/照片。</source>
        <translation>返回檔案所在的資料夾，尾部不含“/”，如 /home/user/照片。</translation>
    </message>
    <message>
        <source>返回文件的父目录，尾部不含“/”，如 /home/user/照片。</source>
        <translation>返回檔案的父資料夾，尾部不含“/”，如 /home/user/照片。</translation>
    </message>
    <message>
        <source>返回父目录的上一级目录，尾部不含“/”，如 /home/user。</source>
        <translation>返回父資料夾的上一級資料夾，尾部不含“/”，如 /home/user。</translation>
    </message>
    <message>
        <source>返回文件所在目录的名称（不含路径），如 照片。</source>
        <translation>返回檔案所在資料夾的名稱（不含路徑），如 照片。</translation>
    </message>
    <message>
        <source>返回含扩展名的文件名，如 旅行.jpg。</source>
        <translation>返回含副檔名的檔名，如 旅行.jpg。</translation>
    </message>
    <message>
        <source>返回不含扩展名的主名，如 旅行。</source>
        <translation>返回不含副檔名的主檔名，如 旅行。</translation>
    </message>
    <message>
        <source>返回不含“.”的扩展名，如 jpg。</source>
        <translation>返回不含“.”的副檔名，如 jpg。</translation>
    </message>
    <message>
        <source>返回文件名（不含目录）的 MD5 摘要，如文件名 abc 返回 900150983cd24fb0d6963f7d28e17f72。</source>
        <translation>返回檔名（不含資料夾）的 MD5 摘要，如檔名 abc 返回 900150983cd24fb0d6963f7d28e17f72。</translation>
    </message>
    <message>
        <source>返回文件全部内容的 MD5 摘要，空文件或无法读取时为 0，如内容为 abc 返回 900150983cd24fb0d6963f7d28e17f72。</source>
        <translation>返回檔案全部內容的 MD5 摘要，空檔案或無法讀取時為 0，如內容為 abc 返回 900150983cd24fb0d6963f7d28e17f72。</translation>
    </message>
    <message>
        <source>返回文件大小的字节数，是不带单位的纯数字，如 2048。</source>
        <translation>返回檔案大小的位元組數，是不帶單位的純數字，如 2048。</translation>
    </message>
    <message>
        <source>返回换算单位后的文件大小，如 2 KB。</source>
        <translation>返回換算單位後的檔案大小，如 2 KB。</translation>
    </message>
    <message>
        <source>返回文件属性值的十进制数，如只读且存档的文件为 33。</source>
        <translation>返回檔案屬性值的十進位制數，如只讀且存檔的檔案為 33。</translation>
    </message>
    <message>
        <source>返回文件属性的文字，如 只读,存档。</source>
        <translation>返回檔案屬性的文字，如 只讀,存檔。</translation>
    </message>
    <message>
        <source>返回文件类型的描述，如 JPEG 图像。</source>
        <translation>返回檔案類型的描述，如 JPEG 影像。</translation>
    </message>
    <message>
        <source>返回字体文件里的字体名称，不是字体文件时为空，如 DejaVu Sans。</source>
        <translation>返回字型檔案裡的字型名稱，不是字型檔案時為空，如 DejaVu Sans。</translation>
    </message>
    <message>
        <source>返回照片的拍摄年份（取自 EXIF，无拍摄数据时为空），如 2024。</source>
        <translation>返回照片的拍攝年份（取自 EXIF，無拍攝資料時為空），如 2024。</translation>
    </message>
    <message>
        <source>返回照片拍摄时间所在的季度，1 至 4，如 5 月拍摄的返回 2。</source>
        <translation>返回照片拍攝時間所在的季度，1 至 4，如 5 月拍攝的返回 2。</translation>
    </message>
    <message>
        <source>返回照片的拍摄月份，不补零，如 5。</source>
        <translation>返回照片的拍攝月份，不補零，如 5。</translation>
    </message>
    <message>
        <source>返回拍摄日期是当月的第几周，1 至 5，如 8 日返回 2。</source>
        <translation>返回拍攝日期是當月的第幾周，1 至 5，如 8 日返回 2。</translation>
    </message>
    <message>
        <source>返回照片的拍摄日，不补零，如 1。</source>
        <translation>返回照片的拍攝日，不補零，如 1。</translation>
    </message>
    <message>
        <source>返回照片拍摄时间的小时，0 至 23，如 14。</source>
        <translation>返回照片拍攝時間的小時，0 至 23，如 14。</translation>
    </message>
    <message>
        <source>返回照片拍摄时间的分钟，如 30。</source>
        <translation>返回照片拍攝時間的分鐘，如 30。</translation>
    </message>
    <message>
        <source>返回照片拍摄时间的秒，如 5。</source>
        <translation>返回照片拍攝時間的秒，如 5。</translation>
    </message>
    <message>
        <source>返回拍摄日期的星期，星期一为 1，星期日为 7，如 3。</source>
        <translation>返回拍攝日期的星期，星期一為 1，星期日為 7，如 3。</translation>
    </message>
    <message>
        <source>返回拍摄照片的相机品牌，如 Canon。</source>
        <translation>返回拍攝照片的相機品牌，如 Canon。</translation>
    </message>
    <message>
        <source>返回拍摄照片的相机型号，如 Canon EOS R6。</source>
        <translation>返回拍攝照片的相機型號，如 Canon EOS R6。</translation>
    </message>
    <message>
        <source>返回按方向标记摆正后的图像宽度（像素），竖拍照片的宽度小于高度，如 4000。</source>
        <translation>返回按方向標記擺正後的影像寬度（畫素），豎拍照片的寬度小於高度，如 4000。</translation>
    </message>
    <message>
        <source>返回按方向标记摆正后的图像高度（像素），如 3000。</source>
        <translation>返回按方向標記擺正後的影像高度（畫素），如 3000。</translation>
    </message>
    <message>
        <source>返回音频（MP3、FLAC、Ogg、M4A、WAV 等）的播放时长（秒，四舍五入），如 205。</source>
        <translation>返回音訊（MP3、FLAC、Ogg、M4A、WAV 等）的播放時長（秒，四捨五入），如 205。</translation>
    </message>
    <message>
        <source>返回换算后的播放时长，如 3分25秒。</source>
        <translation>返回換算後的播放時長，如 3分25秒。</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>過濾</translation>
    </message>
    <message>
        <source>开启强大的过滤系统，对输入过程执行过滤</source>
        <translation>開啟強大的過濾系統，對輸入過程執行過濾</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>以递增为主，兼具其他增强功能，修改文件名的前缀和后缀</source>
        <translation>以遞增為主，兼具其他增強功能，修改檔名的字首和字尾</translation>
    </message>
    <message>
        <source>将文件名中的指定字符串替换为新字符串</source>
        <translation>將檔名中的指定字串替換為新字串</translation>
    </message>
    <message>
        <source>复合型，能根据文件名中某字符串或特定位置删除其两边字符串或将两边字符串调换</source>
        <translation>複合型，能根據檔名中某字串或特定位置刪除其兩邊字串或將兩邊字串調換</translation>
    </message>
    <message>
        <source>转换文件名中的数字、字母、繁简、内码等的</source>
        <translation>轉換檔名中的數字、字母、繁簡、內碼等的</translation>
    </message>
    <message>
        <source>对文件名中半角和全角的数字、字母、符号和所有字符进行清除</source>
        <translation>對檔名中半形和全形的數字、字母、符號和所有字元進行清除</translation>
    </message>
    <message>
        <source>在文件名中的任何位置和任意方向插入任意字符</source>
        <translation>在檔名中的任何位置和任意方向插入任意字元</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>修改文件的属性</source>
        <translation>修改檔案的屬性</translation>
    </message>
    <message>
        <source>修改文件名的创建时间、访问时间和修改时间</source>
        <translation>修改檔名的建立時間、存取時間和修改時間</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>MP3的ID3标签，支持四大子功能：读出标签、写入标签、转换标签、复制标签</source>
        <translation>MP3的ID3標籤，支援四大子功能：讀出標籤、寫入標籤、轉換標籤、複製標籤</translation>
    </message>
    <message>
        <source>转换文件名中的汉字为拼音并按指定格式输出</source>
        <translation>轉換檔名中的漢字為拼音並按指定格式輸出</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>提取文本文件的指定行和网页文件的标题修改文件名</source>
        <translation>提取文字檔的指定行和網頁檔案的標題修改檔名</translation>
    </message>
    <message>
        <source>正则</source>
        <translation>正規</translation>
    </message>
    <message>
        <source>应用高级的正则表达式修改文件名</source>
        <translation>應用進階的正規表示式修改檔名</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>更改文件的目录路径</source>
        <translation>更改檔案的資料夾路徑</translation>
    </message>
    <message>
        <source>在文本文件的特定位置追加新文本</source>
        <translation>在文字檔的特定位置追加新文字</translation>
    </message>
    <message>
        <source>追加文本不允许预览！</source>
        <translation>追加文字不允許預覽！</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>首创中文元变量和首拼智能输入</source>
        <translation>首創中文元變數和首拼智慧輸入</translation>
    </message>
    <message>
        <source>把几个面板按顺序组合成一次更名：一次预览、一次更名、一次撤销</source>
        <translation>把幾個面板依序組合成一次重新命名：一次預覽、一次重新命名、一次復原</translation>
    </message>
    <message>
        <source>文件属性不可视</source>
        <translation>檔案屬性不可視</translation>
    </message>
    <message>
        <source>由于您隐藏了超级列表框的文件属性列，因此不能预览文件属性的实际修改效果。要想预览到效果，可通过菜单【选择显示或隐藏列】-【文件属性】来取消文件属性列的隐藏。</source>
        <translation>由於您隱藏了檔案清單的檔案屬性欄，因此不能預覽檔案屬性的實際修改效果。要想預覽到效果，可透過選單【選擇顯示或隱藏欄】-【檔案屬性】來取消檔案屬性欄的隱藏。</translation>
    </message>
    <message>
        <source>文件日期不可视</source>
        <translation>檔案日期不可視</translation>
    </message>
    <message>
        <source>由于您隐藏了超级列表框的文件日期列，因此不能预览文件日期的实际修改效果。要想预览到效果，可通过菜单【选择显示或隐藏列】-【创建日期】或【访问日期】或【修改日期】来取消文件日期列的隐藏。</source>
        <translation>由於您隱藏了檔案清單的檔案日期欄，因此不能預覽檔案日期的實際修改效果。要想預覽到效果，可透過選單【選擇顯示或隱藏欄】-【建立日期】或【存取日期】或【修改日期】來取消檔案日期欄的隱藏。</translation>
    </message>
    <message>
        <source>“%1”面板尚未实现 (not built yet)</source>
        <translation>“%1”面板尚未實現 (not built yet)</translation>
    </message>
    <message>
        <source>正则表达式“%1”有误（第 %2 个字符）：%3</source>
        <translation>正規表示式“%1”有誤（第 %2 個字元）：%3</translation>
    </message>
    <message>
        <source>第 %1 步（%2）：</source>
        <translation>第 %1 步（%2）：</translation>
    </message>
    <message>
        <source>（</source>
        <translation>（</translation>
    </message>
    <message>
        <source>）</source>
        <translation>）</translation>
    </message>
    <message>
        <source>文件没有ID3标签</source>
        <translation>檔案沒有ID3標籤</translation>
    </message>
    <message>
        <source>没有选定文件</source>
        <translation>沒有選定檔案</translation>
    </message>
    <message>
        <source>您还没有选定列表框中的文件。<byte value="xd"/>
只有选定了之后才能判断歌词存在与否。</source>
        <translation>您還沒有選定清單中的檔案。<byte value="xd"/>
只有選定了之後才能判斷歌詞存在與否。</translation>
    </message>
    <message>
        <source>当前没有歌词！</source>
        <translation>目前沒有歌詞！</translation>
    </message>
    <message>
        <source>保存歌词</source>
        <translation>儲存歌詞</translation>
    </message>
    <message>
        <source>路径过长，无法处理（</source>
        <translation>路徑過長，無法處理（</translation>
    </message>
    <message>
        <source>无法读取目录</source>
        <translation>無法讀取資料夾</translation>
    </message>
    <message>
        <source>无法设置属性</source>
        <translation>無法設定屬性</translation>
    </message>
    <message>
        <source>无法设置属性：文件不能带有目录属性</source>
        <translation>無法設定屬性：檔案不能帶有資料夾屬性</translation>
    </message>
    <message>
        <source>无法取消隐藏属性：名称以“.”开头的文件总是隐藏的</source>
        <translation>無法取消隱藏屬性：名稱以“.”開頭的檔案總是隱藏的</translation>
    </message>
    <message>
        <source>无法设置系统、存档或隐藏属性（文件系统不支持扩展属性 user.DOSATTRIB）</source>
        <translation>無法設定系統、存檔或隱藏屬性（檔案系統不支援擴充套件屬性 user.DOSATTRIB）</translation>
    </message>
    <message>
        <source>无法设置只读属性</source>
        <translation>無法設定只讀屬性</translation>
    </message>
    <message>
        <source>无法设置文件时间</source>
        <translation>無法設定檔時間</translation>
    </message>
    <message>
        <source>无法修改创建时间：此系统不能设置文件的创建时间</source>
        <translation>無法修改建立時間：此係統不能設定檔的建立時間</translation>
    </message>
    <message>
        <source>无法设置文件权限</source>
        <translation>無法設定檔許可權</translation>
    </message>
    <message>
        <source>无法创建目录</source>
        <translation>無法建立資料夾</translation>
    </message>
    <message>
        <source>无法创建文件</source>
        <translation>無法建立檔案</translation>
    </message>
    <message>
        <source>无法创建符号链接</source>
        <translation>無法建立符號連結</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>无法读取文件：不是普通文件</source>
        <translation>無法讀取檔案：不是普通檔案</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接指向的文件不存在</source>
        <translation>無法寫入檔案：符號連結指向的檔案不存在</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>无法改写文件：符号链接指向的文件不存在</source>
        <translation>無法改寫檔案：符號連結指向的檔案不存在</translation>
    </message>
    <message>
        <source>文件是只读的，未改动</source>
        <translation>檔案是隻讀的，未改動</translation>
    </message>
    <message>
        <source>改写的位置超出了文件末尾</source>
        <translation>改寫的位置超出了檔案末尾</translation>
    </message>
    <message>
        <source>文件在读取之后被其他程序改动了，未改动</source>
        <translation>檔案在讀取之後被其他程式改動了，未改動</translation>
    </message>
    <message>
        <source>复制内容失败</source>
        <translation>複製內容失敗</translation>
    </message>
    <message>
        <source>读取源文件失败</source>
        <translation>讀取原始檔失敗</translation>
    </message>
    <message>
        <source>写入目标文件失败</source>
        <translation>寫入目標檔案失敗</translation>
    </message>
    <message>
        <source>无法校验复制的文件</source>
        <translation>無法校驗複製的檔案</translation>
    </message>
    <message>
        <source>复制后的内容与原文件不一致</source>
        <translation>複製後的內容與原檔案不一致</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>無法建立臨時檔案</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>無法建立臨時資料夾</translation>
    </message>
    <message>
        <source>无法设置目标文件的权限</source>
        <translation>無法設定目標檔案的許可權</translation>
    </message>
    <message>
        <source>无法设置目标文件的时间</source>
        <translation>無法設定目標檔案的時間</translation>
    </message>
    <message>
        <source>无法读取源文件</source>
        <translation>無法讀取原始檔</translation>
    </message>
    <message>
        <source>无法创建目标文件</source>
        <translation>無法建立目標檔案</translation>
    </message>
    <message>
        <source>无法读取符号链接</source>
        <translation>無法讀取符號連結</translation>
    </message>
    <message>
        <source>复制后的符号链接与原链接不一致</source>
        <translation>複製後的符號連結與原連結不一致</translation>
    </message>
    <message>
        <source>无法读取源目录</source>
        <translation>無法讀取源資料夾</translation>
    </message>
    <message>
        <source>无法创建目标目录</source>
        <translation>無法建立目標資料夾</translation>
    </message>
    <message>
        <source>无法设置目标目录的权限</source>
        <translation>無法設定目標資料夾的許可權</translation>
    </message>
    <message>
        <source>无法设置目标目录的时间</source>
        <translation>無法設定目標資料夾的時間</translation>
    </message>
    <message>
        <source>无法复制设备、管道或套接字文件</source>
        <translation>無法複製裝置、管道或套接字檔案</translation>
    </message>
    <message>
        <source>无法把目录复制到它自己里面</source>
        <translation>無法把資料夾複製到它自己裡面</translation>
    </message>
    <message>
        <source>写入目标目录失败</source>
        <translation>寫入目標資料夾失敗</translation>
    </message>
    <message>
        <source>无法移动到其他磁盘：原文件不能删除</source>
        <translation>無法移動到其他磁碟：原檔案不能刪除</translation>
    </message>
    <message>
        <source>无法改名</source>
        <translation>無法改名</translation>
    </message>
    <message>
        <source>无法改名，项目现在的名称是 </source>
        <translation>無法改名，項目現在的名稱是 </translation>
    </message>
    <message>
        <source>无法复制</source>
        <translation>無法複製</translation>
    </message>
    <message>
        <source>无法删除</source>
        <translation>無法刪除</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>讀取檔案失敗</translation>
    </message>
    <message>
        <source>读取文件失败：文件在改写时变短了</source>
        <translation>讀取檔案失敗：檔案在改寫時變短了</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>无法写入文件：不是普通文件</source>
        <translation>無法寫入檔案：不是普通檔案</translation>
    </message>
    <message>
        <source>追加写入失败，文件未改动</source>
        <translation>追加寫入失敗，檔案未改動</translation>
    </message>
    <message>
        <source>追加写入失败，只写入了一部分</source>
        <translation>追加寫入失敗，只寫入了一部分</translation>
    </message>
    <message>
        <source>追加写入失败</source>
        <translation>追加寫入失敗</translation>
    </message>
    <message>
        <source>写入文件失败，文件未改动</source>
        <translation>寫入檔案失敗，檔案未改動</translation>
    </message>
    <message>
        <source>写入文件失败，文件可能已损坏</source>
        <translation>寫入檔案失敗，檔案可能已損壞</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接不属于当前用户</source>
        <translation>無法寫入檔案：符號連結不屬於目前使用者</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接指向的文件无法访问</source>
        <translation>無法寫入檔案：符號連結指向的檔案無法存取</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接指向的文件不属于当前用户</source>
        <translation>無法寫入檔案：符號連結指向的檔案不屬於目前使用者</translation>
    </message>
    <message>
        <source>无法写入文件：符号链接在写入时被改动</source>
        <translation>無法寫入檔案：符號連結在寫入時被改動</translation>
    </message>
    <message>
        <source>无法使用目录：它不是当前用户的目录（可能是一个符号链接）</source>
        <translation>無法使用資料夾：它不是目前使用者的資料夾（可能是一個符號連結）</translation>
    </message>
    <message>
        <source>文件正被另一个任务使用</source>
        <translation>檔案正被另一個任務使用</translation>
    </message>
    <message>
        <source> 合计共 %1 条记录</source>
        <translation> 合計共 %1 筆記錄</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>[%1]（整节）</source>
        <translation>[%1]（整節）</translation>
    </message>
    <message>
        <source>无法建立方案文件夹 %1：%2</source>
        <translation>無法建立方案資料夾 %1：%2</translation>
    </message>
    <message>
        <source>无法读取方案文件 %1</source>
        <translation>無法讀取方案檔案 %1</translation>
    </message>
    <message>
        <source>方案文件 %1 里没有本程序认识的面板设置</source>
        <translation>方案檔案 %1 裡沒有本程式認識的面板設定</translation>
    </message>
    <message>
        <source>方案名称不能为空</source>
        <translation>方案名稱不能為空</translation>
    </message>
    <message>
        <source>这个面板没有可保存的设置</source>
        <translation>這個面板沒有可儲存的設定</translation>
    </message>
    <message>
        <source>无法写入方案文件 %1：%2</source>
        <translation>無法寫入方案檔案 %1：%2</translation>
    </message>
    <message>
        <source>无法把方案“%1”改名为“%2”</source>
        <translation>無法把方案“%1”改名為“%2”</translation>
    </message>
    <message>
        <source>无法把方案“%1”改名为“%2”：%3</source>
        <translation>無法把方案“%1”改名為“%2”：%3</translation>
    </message>
    <message>
        <source>无法删除方案“%1”</source>
        <translation>無法刪除方案“%1”</translation>
    </message>
    <message>
        <source>无法删除方案“%1”：%2</source>
        <translation>無法刪除方案“%1”：%2</translation>
    </message>
    <message>
        <source>选项“%1”只接受 真/假、true/false 或 1/0，而不是“%2”</source>
        <translation>選項“%1”只接受 真/假、true/false 或 1/0，而不是“%2”</translation>
    </message>
    <message>
        <source>选项“%1”的值不能含换行</source>
        <translation>選項“%1”的值不能含換行</translation>
    </message>
    <message>
        <source>[%1] %2：未知的面板“%3”</source>
        <translation>[%1] %2：未知的面板“%3”</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>Thunar 的自定义动作文件的根元素不是 actions，未改动</source>
        <translation>Thunar 的自訂動作檔案的根元素不是 actions，未改動</translation>
    </message>
    <message>
        <source>程序路径无效：</source>
        <translation>程式路徑無效：</translation>
    </message>
    <message>
        <source>程序路径含有 %，无法写入 Nemo 动作</source>
        <translation>程式路徑含有 %，無法寫入 Nemo 動作</translation>
    </message>
    <message>
        <source>程序路径不是 UTF-8，无法写入 Thunar 自定义动作</source>
        <translation>程式路徑不是 UTF-8，無法寫入 Thunar 自訂動作</translation>
    </message>
    <message>
        <source>已有同名文件，不是本程序写入的，未覆盖：</source>
        <translation>已有同名檔案，不是本程式寫入的，未覆蓋：</translation>
    </message>
    <message>
        <source>非文本文件，不能追加</source>
        <translation>非文字檔，不能追加</translation>
    </message>
    <message>
        <source>追加完毕</source>
        <translation>追加完畢</translation>
    </message>
    <message>
        <source>追加失败</source>
        <translation>追加失敗</translation>
    </message>
    <message>
        <source>追加文本失败</source>
        <translation>追加文字失敗</translation>
    </message>
    <message>
        <source>清空内容失败</source>
        <translation>清空內容失敗</translation>
    </message>
    <message>
        <source>插入位置在一个字符的中间，文件未改动</source>
        <translation>插入位置在一個字元的中間，檔案未改動</translation>
    </message>
    <message>
        <source>结果无法按文件原来的编码写回，文件未改动</source>
        <translation>結果無法按檔案原來的編碼寫回，檔案未改動</translation>
    </message>
    <message>
        <source>…… 共 %1 项，预览只列出前 %2 项</source>
        <translation>…… 共 %1 項，預覽只列出前 %2 項</translation>
    </message>
    <message>
        <source>创建空白文件</source>
        <translation>建立空白檔案</translation>
    </message>
    <message>
        <source>创建空白目录</source>
        <translation>建立空白資料夾</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>不是完整的路径</source>
        <translation>不是完整的路徑</translation>
    </message>
    <message>
        <source>创建上限过大</source>
        <translation>建立上限過大</translation>
    </message>
    <message>
        <source>更名记录文件的最后一行不完整，保持原样: </source>
        <translation>重新命名記錄檔案的最後一行不完整，保持原樣: </translation>
    </message>
    <message>
        <source>无数据</source>
        <translation>無資料</translation>
    </message>
    <message>
        <source>当前不存在可导出的表项信息。</source>
        <translation>目前不存在可匯出的項目資訊。</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>匯出成功</translation>
    </message>
    <message>
        <source>导出失败：</source>
        <translation>匯出失敗：</translation>
    </message>
    <message>
        <source>文件操作</source>
        <translation>檔案操作</translation>
    </message>
    <message>
        <source>尚未选择文件</source>
        <translation>尚未選擇檔案</translation>
    </message>
    <message>
        <source>您尚未选择文件，因此不能操作！</source>
        <translation>您尚未選擇檔案，因此不能操作！</translation>
    </message>
    <message>
        <source>移动到【</source>
        <translation>移動到【</translation>
    </message>
    <message>
        <source>复制到【</source>
        <translation>複製到【</translation>
    </message>
    <message>
        <source>链接到【</source>
        <translation>連結到【</translation>
    </message>
    <message>
        <source>】</source>
        <translation>】</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>无法定位</source>
        <translation>無法定位</translation>
    </message>
    <message>
        <source>执行完毕</source>
        <translation>執行完畢</translation>
    </message>
    <message>
        <source>有 %1 个项目操作失败！具体请看：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>有 %1 個項目操作失敗！具體請看：<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>空</source>
        <translation>空</translation>
    </message>
    <message>
        <source>查找源字符串不能为空</source>
        <translation>尋找源字串不能為空</translation>
    </message>
    <message>
        <source>当前列表框中没有项目</source>
        <translation>目前清單中沒有項目</translation>
    </message>
    <message>
        <source>通配符有误</source>
        <translation>萬用字元有誤</translation>
    </message>
    <message>
        <source>正则表达式有误</source>
        <translation>正規表示式有誤</translation>
    </message>
    <message>
        <source>找到项目</source>
        <translation>找到項目</translation>
    </message>
    <message>
        <source>于第 %1 条找到匹配项目：<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
在不修改条件的情况下再次查找则定位下一条...</source>
        <translation>於第 %1 條找到匹配項目：<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
在不修改條件的情況下再次尋找則定位下一條...</translation>
    </message>
    <message>
        <source>找不到</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>已经找不到啦<byte value="xd"/>
若继续查找或修改查找字符<byte value="xd"/>
将从头开始查找。</source>
        <translation>已經找不到啦<byte value="xd"/>
若繼續尋找或修改尋找字元<byte value="xd"/>
將從頭開始尋找。</translation>
    </message>
    <message>
        <source>格式错误</source>
        <translation>格式錯誤</translation>
    </message>
    <message>
        <source>不是完整的目录路径</source>
        <translation>不是完整的資料夾路徑</translation>
    </message>
    <message>
        <source>路径中有一部分不是目录：</source>
        <translation>路徑中有一部分不是資料夾：</translation>
    </message>
    <message>
        <source>无效的目录格式，无法预览或更名</source>
        <translation>無效的資料夾格式，無法預覽或重新命名</translation>
    </message>
    <message>
        <source>目标文件系统（%1）不能保存此名称：%2</source>
        <translation>目標檔案系統（%1）不能儲存此名稱：%2</translation>
    </message>
    <message>
        <source>另一个更名或撤销任务正在处理目录 </source>
        <translation>另一個重新命名或復原任務正在處理資料夾 </translation>
    </message>
    <message>
        <source>，请等它结束后再试</source>
        <translation>，請等它結束後再試</translation>
    </message>
    <message>
        <source>这次更名已经撤销过了</source>
        <translation>這次重新命名已經復原過了</translation>
    </message>
    <message>
        <source>当前不能撤销，因为尚未有更名记录或更名记录已被删除！</source>
        <translation>目前不能復原，因為尚未有重新命名記錄或重新命名記錄已被刪除！</translation>
    </message>
    <message>
        <source>最后一步“%1”作用于文件本身：预览只显示更名的结果，执行时才处理文件</source>
        <translation>最後一步“%1”作用於檔案本身：預覽只顯示重新命名的結果，執行時才處理檔案</translation>
    </message>
    <message>
        <source>您尚未载入待操作的文件名列表</source>
        <translation>您尚未載入待操作的檔名清單</translation>
    </message>
    <message>
        <source>“创建”面板尚未实现 (not built yet)</source>
        <translation>“建立”面板尚未實現 (not built yet)</translation>
    </message>
    <message>
        <source>任务已经完成</source>
        <translation>任務已經完成</translation>
    </message>
    <message>
        <source>有 %1 个项目无法更名！具体请看：<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>有 %1 個項目無法重新命名！具體請看：<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>分割出的文本无法按文件原来的编码写出</source>
        <translation>分割出的文字無法按檔案原來的編碼寫出</translation>
    </message>
    <message>
        <source>【递增的数字】</source>
        <translation>【遞增的數字】</translation>
    </message>
    <message>
        <source>正在分割中...</source>
        <translation>正在分割中...</translation>
    </message>
    <message>
        <source>分割完毕</source>
        <translation>分割完畢</translation>
    </message>
    <message>
        <source>分割停止</source>
        <translation>分割停止</translation>
    </message>
    <message>
        <source>分割失败</source>
        <translation>分割失敗</translation>
    </message>
    <message>
        <source>尚未指定标志字符串：请先在“分割类型”中选择“标志字符串”并输入用作分割依据的字符串。</source>
        <translation>尚未指定標誌字串：請先在“分割類型”中選擇“標誌字串”並輸入用作分割依據的字串。</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>正在检测 Quorvane 是否有最新发布版...</source>
        <translation>正在檢測 Quorvane 是否有最新發布版...</translation>
    </message>
    <message>
        <source>已有新版本</source>
        <translation>已有新版本</translation>
    </message>
    <message>
        <source>您的当前运行版本为：</source>
        <translation>您的目前執行版本為：</translation>
    </message>
    <message>
        <source>  检测到已发布新版本，最新版本为：</source>
        <translation>  檢測到已釋出新版本，最新版本為：</translation>
    </message>
    <message>
        <source><byte value="xd"/>
点击下载更新 &gt;&gt;&gt;</source>
        <translation><byte value="xd"/>
點選下載更新 &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>未发现新版本</source>
        <translation>未發現新版本</translation>
    </message>
    <message>
        <source>  未检测到新版本！</source>
        <translation>  未檢測到新版本！</translation>
    </message>
    <message>
        <source>检测最新版失败！请检查网络是否通畅以及有否被防火墙所阻止。</source>
        <translation>檢測最新版失敗！請檢查網路是否通暢以及有否被防火牆所阻止。</translation>
    </message>
    <message>
        <source>检测最新版失败！尚未设置发布页地址：请在 Quorvane.ini 的 [检查更新] 节写入 发布页=网址。</source>
        <translation>檢測最新版失敗！尚未設定發行頁面網址：請在 Quorvane.ini 的 [检查更新] 節寫入 发布页=網址。</translation>
    </message>
    <message>
        <source>&amp;0、ID3v2文本用UTF-16（写入标签时）</source>
        <translation>&amp;0、ID3v2文字用UTF-16（寫入標籤時）</translation>
    </message>
    <message>
        <source>&amp;1、禁止播放（真 表示不播放）</source>
        <translation>&amp;1、禁止播放（真 表示不播放）</translation>
    </message>
    <message>
        <source>&amp;6、以上操作都不予询问（取反）</source>
        <translation>&amp;6、以上操作都不予詢問（取反）</translation>
    </message>
    <message>
        <source>* 代表递增</source>
        <translation>* 代表遞增</translation>
    </message>
    <message>
        <source>1.只读</source>
        <translation>1.只讀</translation>
    </message>
    <message>
        <source>16.目录</source>
        <translation>16.資料夾</translation>
    </message>
    <message>
        <source>2.隐藏</source>
        <translation>2.隱藏</translation>
    </message>
    <message>
        <source>32.存档</source>
        <translation>32.存檔</translation>
    </message>
    <message>
        <source>4.系统</source>
        <translation>4.系統</translation>
    </message>
    <message>
        <source>? 代表转换后的拼音结果，可配合元变量使用</source>
        <translation>? 代表轉換後的拼音結果，可配合元變數使用</translation>
    </message>
    <message>
        <source>ANSI转UNICODE</source>
        <translation>ANSI轉UNICODE</translation>
    </message>
    <message>
        <source>ANSI转UNICODE网络</source>
        <translation>ANSI轉UNICODE網路</translation>
    </message>
    <message>
        <source>ANSI转USC2</source>
        <translation>ANSI轉USC2</translation>
    </message>
    <message>
        <source>ANSI转UTF8</source>
        <translation>ANSI轉UTF8</translation>
    </message>
    <message>
        <source>ID3v1和ID3v2标签互补</source>
        <translation>ID3v1和ID3v2標籤互補</translation>
    </message>
    <message>
        <source>ID3v1和ID3v2标签交换</source>
        <translation>ID3v1和ID3v2標籤交換</translation>
    </message>
    <message>
        <source>ID3v1复制到ID3v2</source>
        <translation>ID3v1複製到ID3v2</translation>
    </message>
    <message>
        <source>ID3v2复制到ID3v1</source>
        <translation>ID3v2複製到ID3v1</translation>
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
        <translation>UNICODE網路轉ANSI</translation>
    </message>
    <message>
        <source>UNICODE转ANSI</source>
        <translation>UNICODE轉ANSI</translation>
    </message>
    <message>
        <source>UNICODE转UTF8</source>
        <translation>UNICODE轉UTF8</translation>
    </message>
    <message>
        <source>USC2转ANSI</source>
        <translation>USC2轉ANSI</translation>
    </message>
    <message>
        <source>UTF8转ANSI</source>
        <translation>UTF8轉ANSI</translation>
    </message>
    <message>
        <source>UTF8转UNICODE</source>
        <translation>UTF8轉UNICODE</translation>
    </message>
    <message>
        <source>不修改日期</source>
        <translation>不修改日期</translation>
    </message>
    <message>
        <source>不转换全半角</source>
        <translation>不轉換全半形</translation>
    </message>
    <message>
        <source>不转换内码</source>
        <translation>不轉換內碼</translation>
    </message>
    <message>
        <source>不转换字母</source>
        <translation>不轉換字母</translation>
    </message>
    <message>
        <source>不转换数字</source>
        <translation>不轉換數字</translation>
    </message>
    <message>
        <source>不转换繁简</source>
        <translation>不轉換繁簡</translation>
    </message>
    <message>
        <source>不，不要理会路径列表，按照右边的动态路径创建：</source>
        <translation>不，不要理會路徑清單，按照右邊的動態路徑建立：</translation>
    </message>
    <message>
        <source>专辑：</source>
        <translation>專輯：</translation>
    </message>
    <message>
        <source>两边字符串调转</source>
        <translation>兩邊字串調轉</translation>
    </message>
    <message>
        <source>个字符处插入</source>
        <translation>個字元處插入</translation>
    </message>
    <message>
        <source>主名保持不变</source>
        <translation>主檔名保持不變</translation>
    </message>
    <message>
        <source>主窗口位置和大小（&quot;3&quot; 为最大化，否则 左,上,宽,高）</source>
        <translation>主視窗位置和大小（&quot;3&quot; 為最大化，否則 左,上,寬,高）</translation>
    </message>
    <message>
        <source>之前</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>之后</source>
        <translation>之後</translation>
    </message>
    <message>
        <source>仅主名</source>
        <translation>僅主檔名</translation>
    </message>
    <message>
        <source>仅扩展名</source>
        <translation>僅副檔名</translation>
    </message>
    <message>
        <source>仅清空内容</source>
        <translation>僅清空內容</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>从右边算起</source>
        <translation>從右邊算起</translation>
    </message>
    <message>
        <source>从左边算起</source>
        <translation>從左邊算起</translation>
    </message>
    <message>
        <source>以第 N 行文本更改文本文件名</source>
        <translation>以第 N 行文字更改文字檔名</translation>
    </message>
    <message>
        <source>以网页标题更改网页文件名</source>
        <translation>以網頁標題更改網頁檔名</translation>
    </message>
    <message>
        <source>位字节处插入</source>
        <translation>位位元組處插入</translation>
    </message>
    <message>
        <source>位置按字节(默认按字符)</source>
        <translation>位置按位元組(預設按字元)</translation>
    </message>
    <message>
        <source>作曲：</source>
        <translation>作曲：</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>儲存路徑：</translation>
    </message>
    <message>
        <source>保留字符串</source>
        <translation>保留字串</translation>
    </message>
    <message>
        <source>保留更名历史（假：只保留当前列表的最后一次更名）</source>
        <translation>保留重新命名歷史（假：只保留目前清單的最後一次重新命名）</translation>
    </message>
    <message>
        <source>修复乱码</source>
        <translation>修復亂碼</translation>
    </message>
    <message>
        <source>修改修改时间</source>
        <translation>修改修改時間</translation>
    </message>
    <message>
        <source>修改创建时间</source>
        <translation>修改建立時間</translation>
    </message>
    <message>
        <source>修改访问时间</source>
        <translation>修改存取時間</translation>
    </message>
    <message>
        <source>允许使用元变量来完全定义主名。另外，【*】符号为递增标志，允许与元变量配合使用。扩展名也同样！</source>
        <translation>允許使用元變數來完全定義主檔名。另外，【*】符號為遞增標誌，允許與元變數配合使用。副檔名也同樣！</translation>
    </message>
    <message>
        <source>兆字节(MB)</source>
        <translation>兆位元組(MB)</translation>
    </message>
    <message>
        <source>全局匹配</source>
        <translation>全域性匹配</translation>
    </message>
    <message>
        <source>全角到半角</source>
        <translation>全形到半形</translation>
    </message>
    <message>
        <source>全部大写</source>
        <translation>全部大寫</translation>
    </message>
    <message>
        <source>全部小写</source>
        <translation>全部小寫</translation>
    </message>
    <message>
        <source>全首大写</source>
        <translation>全首大寫</translation>
    </message>
    <message>
        <source>分割上限：</source>
        <translation>分割上限：</translation>
    </message>
    <message>
        <source>分割类型：</source>
        <translation>分割類型：</translation>
    </message>
    <message>
        <source>列表列 修改时间</source>
        <translation>清單欄 修改時間</translation>
    </message>
    <message>
        <source>列表列 创建时间</source>
        <translation>清單欄 建立時間</translation>
    </message>
    <message>
        <source>列表列 所属目录</source>
        <translation>清單欄 所屬資料夾</translation>
    </message>
    <message>
        <source>列表列 文件大小</source>
        <translation>清單欄 檔案大小</translation>
    </message>
    <message>
        <source>列表列 文件属性</source>
        <translation>清單欄 檔案屬性</translation>
    </message>
    <message>
        <source>列表列 文件类型</source>
        <translation>清單欄 檔案類型</translation>
    </message>
    <message>
        <source>列表列 文件预览</source>
        <translation>清單欄 檔案預覽</translation>
    </message>
    <message>
        <source>列表列 访问时间</source>
        <translation>清單欄 存取時間</translation>
    </message>
    <message>
        <source>创建上限：</source>
        <translation>建立上限：</translation>
    </message>
    <message>
        <source>创建文件</source>
        <translation>建立檔案</translation>
    </message>
    <message>
        <source>创建目录</source>
        <translation>建立資料夾</translation>
    </message>
    <message>
        <source>创建链接</source>
        <translation>建立連結</translation>
    </message>
    <message>
        <source>删除到回收站（否则永久删除）</source>
        <translation>刪除到垃圾桶（否則永久刪除）</translation>
    </message>
    <message>
        <source>删除部分代替为：</source>
        <translation>刪除部分代替為：</translation>
    </message>
    <message>
        <source>包含属性</source>
        <translation>包含屬性</translation>
    </message>
    <message>
        <source>匹配：</source>
        <translation>匹配：</translation>
    </message>
    <message>
        <source>区分大小写   替换次数(小1替换全部)：</source>
        <translation>區分大小寫   替換次數(小1替換全部)：</translation>
    </message>
    <message>
        <source>千字节(KB)</source>
        <translation>千位元組(KB)</translation>
    </message>
    <message>
        <source>半角到全角</source>
        <translation>半形到全形</translation>
    </message>
    <message>
        <source>原创：</source>
        <translation>原創：</translation>
    </message>
    <message>
        <source>取反</source>
        <translation>取反</translation>
    </message>
    <message>
        <source>右边字符串删除</source>
        <translation>右邊字串刪除</translation>
    </message>
    <message>
        <source>吉字节(GB)</source>
        <translation>吉位元組(GB)</translation>
    </message>
    <message>
        <source>名称适合U盘和Windows（FAT、exFAT、NTFS）</source>
        <translation>名稱適合隨身碟和Windows（FAT、exFAT、NTFS）</translation>
    </message>
    <message>
        <source>启用元变量</source>
        <translation>啟用元變數</translation>
    </message>
    <message>
        <source>在        的</source>
        <translation>在        的</translation>
    </message>
    <message>
        <source>在原主名的基础上递增重命名</source>
        <translation>在原主檔名的基礎上遞增重新命名</translation>
    </message>
    <message>
        <source>在原扩展名的基础上递增重命名</source>
        <translation>在原副檔名的基礎上遞增重新命名</translation>
    </message>
    <message>
        <source>在新主名的基础上递增重命名</source>
        <translation>在新主檔名的基礎上遞增重新命名</translation>
    </message>
    <message>
        <source>在新扩展名的基础上递增重命名</source>
        <translation>在新副檔名的基礎上遞增重新命名</translation>
    </message>
    <message>
        <source>在第</source>
        <translation>在第</translation>
    </message>
    <message>
        <source>在输入文件时应用以下规则过滤文件(否则直接输入全部文件)</source>
        <translation>在輸入檔案時應用以下規則過濾檔案(否則直接輸入全部檔案)</translation>
    </message>
    <message>
        <source>增加值：</source>
        <translation>增加值：</translation>
    </message>
    <message>
        <source>复制文件</source>
        <translation>複製檔案</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>大於</translation>
    </message>
    <message>
        <source>太字节(TB)</source>
        <translation>太位元組(TB)</translation>
    </message>
    <message>
        <source>头部</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>头：</source>
        <translation>頭：</translation>
    </message>
    <message>
        <source>字母到大写</source>
        <translation>字母到大寫</translation>
    </message>
    <message>
        <source>字母到小写</source>
        <translation>字母到小寫</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation>字串</translation>
    </message>
    <message>
        <source>字符串区分大小写</source>
        <translation>字串區分大小寫</translation>
    </message>
    <message>
        <source>字节(B)</source>
        <translation>位元組(B)</translation>
    </message>
    <message>
        <source>字首大写</source>
        <translation>字首大寫</translation>
    </message>
    <message>
        <source>导出文件的编码：GBK（CR LF 换行）或 UTF-8（LF 换行）</source>
        <translation>匯出檔案的編碼：GBK（CR LF 換行）或 UTF-8（LF 換行）</translation>
    </message>
    <message>
        <source>导出的列：完整路径或列组合（#1 到 #9）</source>
        <translation>匯出的欄：完整路徑或欄組合（#1 到 #9）</translation>
    </message>
    <message>
        <source>导出的行：0 全部，1 选定，2 勾选</source>
        <translation>匯出的行：0 全部，1 選定，2 勾選</translation>
    </message>
    <message>
        <source>将其中的</source>
        <translation>將其中的</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>小於</translation>
    </message>
    <message>
        <source>尾部</source>
        <translation>尾部</translation>
    </message>
    <message>
        <source>尾：</source>
        <translation>尾：</translation>
    </message>
    <message>
        <source>左边字符串删除</source>
        <translation>左邊字串刪除</translation>
    </message>
    <message>
        <source>左边递增（否则右边）</source>
        <translation>左邊遞增（否則右邊）</translation>
    </message>
    <message>
        <source>年代：</source>
        <translation>年代：</translation>
    </message>
    <message>
        <source>应用到目录树输入</source>
        <translation>應用到資料夾樹輸入</translation>
    </message>
    <message>
        <source>开始值：</source>
        <translation>開始值：</translation>
    </message>
    <message>
        <source>当ID3v1中不存在某标签信息时读取ID3v2的对应标签信息代替,反过来也一样。<byte value="xd"/>
<byte value="xd"/>
如：假若选择的是ID3v1模式，当ID3v1里的【歌曲名】标签信息不存在时，就用ID3v2里的【歌曲名】标签信息来代替。</source>
        <translation>當ID3v1中不存在某標籤資訊時讀取ID3v2的對應標籤資訊代替,反過來也一樣。<byte value="xd"/>
<byte value="xd"/>
如：假若選擇的是ID3v1模式，當ID3v1裡的【歌曲名】標籤資訊不存在時，就用ID3v2裡的【歌曲名】標籤資訊來代替。</translation>
    </message>
    <message>
        <source>忽略大小写</source>
        <translation>忽略大小寫</translation>
    </message>
    <message>
        <source>忽略文件</source>
        <translation>忽略檔案</translation>
    </message>
    <message>
        <source>忽略目录</source>
        <translation>忽略資料夾</translation>
    </message>
    <message>
        <source>忽略首层目录</source>
        <translation>忽略首層資料夾</translation>
    </message>
    <message>
        <source>扩展名保持不变</source>
        <translation>副檔名保持不變</translation>
    </message>
    <message>
        <source>拍字节(PB)</source>
        <translation>拍位元組(PB)</translation>
    </message>
    <message>
        <source>拼音表达式：</source>
        <translation>拼音表示式：</translation>
    </message>
    <message>
        <source>拼音间隔符：</source>
        <translation>拼音間隔符：</translation>
    </message>
    <message>
        <source>指定位置(字符)</source>
        <translation>指定位置(字元)</translation>
    </message>
    <message>
        <source>指定位置(字节)</source>
        <translation>指定位置(位元組)</translation>
    </message>
    <message>
        <source>指定新目录路径：</source>
        <translation>指定新資料夾路徑：</translation>
    </message>
    <message>
        <source>指定行开头</source>
        <translation>指定行開頭</translation>
    </message>
    <message>
        <source>指定行结尾</source>
        <translation>指定行結尾</translation>
    </message>
    <message>
        <source>按乱码 &gt;&gt;&gt;</source>
        <translation>按亂碼 &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按大小 &gt;&gt;&gt;</source>
        <translation>按大小 &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按属性 &gt;&gt;&gt;</source>
        <translation>按屬性 &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按日期 &gt;&gt;&gt;</source>
        <translation>按日期 &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>按正则 &gt;&gt;&gt;   正则元文本：</source>
        <translation>按正規 &gt;&gt;&gt;   正規元文字：</translation>
    </message>
    <message>
        <source>按通配 &gt;&gt;&gt;   </source>
        <translation>按通配 &gt;&gt;&gt;   </translation>
    </message>
    <message>
        <source>提取面板接受的文本文件类型（逗号分隔）</source>
        <translation>提取面板接受的文字檔類型（逗號分隔）</translation>
    </message>
    <message>
        <source>插入文本：</source>
        <translation>插入文字：</translation>
    </message>
    <message>
        <source>数字到常规简体模式</source>
        <translation>數字到常規簡體模式</translation>
    </message>
    <message>
        <source>数字到常规繁体模式</source>
        <translation>數字到常規繁體模式</translation>
    </message>
    <message>
        <source>数字到金额简体模式</source>
        <translation>數字到金額簡體模式</translation>
    </message>
    <message>
        <source>数字到金额繁体模式</source>
        <translation>數字到金額繁體模式</translation>
    </message>
    <message>
        <source>数字大写时到繁体(否则简体)</source>
        <translation>數字大寫時到繁體(否則簡體)</translation>
    </message>
    <message>
        <source>数字大写时到金额（否则常规）</source>
        <translation>數字大寫時到金額（否則常規）</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>文件夹内递增独立</source>
        <translation>資料夾內遞增獨立</translation>
    </message>
    <message>
        <source>新版本提示链接的下载页网址（空：构建时的默认网址或发布页）</source>
        <translation>新版本提示連結的下載頁網址（空：建置時的預設網址或發行頁面）</translation>
    </message>
    <message>
        <source>显示隐藏文件（目录里以 &quot;.&quot; 开头的项目）</source>
        <translation>顯示隱藏檔案（資料夾裡以 &quot;.&quot; 開頭的項目）</translation>
    </message>
    <message>
        <source>更名历史至少保留的天数</source>
        <translation>重新命名歷史至少保留的天數</translation>
    </message>
    <message>
        <source>更名历史至少保留的次数</source>
        <translation>重新命名歷史至少保留的次數</translation>
    </message>
    <message>
        <source>替换为</source>
        <translation>替換為</translation>
    </message>
    <message>
        <source>替换：</source>
        <translation>替換：</translation>
    </message>
    <message>
        <source>标志字符串</source>
        <translation>標誌字串</translation>
    </message>
    <message>
        <source>标签表达式：</source>
        <translation>標籤表示式：</translation>
    </message>
    <message>
        <source>检查更新读取的发布页网址（空：构建时的默认网址）</source>
        <translation>檢查更新讀取的發行頁面網址（空：建置時的預設網址）</translation>
    </message>
    <message>
        <source>歌名：</source>
        <translation>歌名：</translation>
    </message>
    <message>
        <source>歌词：</source>
        <translation>歌詞：</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>註釋：</translation>
    </message>
    <message>
        <source>流派：</source>
        <translation>流派：</translation>
    </message>
    <message>
        <source>添加右键菜单时新建的目录（删除右键菜单时一并删除）</source>
        <translation>新增右鍵選單時新建的資料夾（刪除右鍵選單時一併刪除）</translation>
    </message>
    <message>
        <source>添加步骤：</source>
        <translation>新增步驟：</translation>
    </message>
    <message>
        <source>清除全角字母</source>
        <translation>清除全形字母</translation>
    </message>
    <message>
        <source>清除全角字符</source>
        <translation>清除全形字元</translation>
    </message>
    <message>
        <source>清除全角数字</source>
        <translation>清除全形數字</translation>
    </message>
    <message>
        <source>清除全角符号</source>
        <translation>清除全形符號</translation>
    </message>
    <message>
        <source>清除半角字母</source>
        <translation>清除半形字母</translation>
    </message>
    <message>
        <source>清除半角字符</source>
        <translation>清除半形字元</translation>
    </message>
    <message>
        <source>清除半角数字</source>
        <translation>清除半形數字</translation>
    </message>
    <message>
        <source>清除半角符号</source>
        <translation>清除半形符號</translation>
    </message>
    <message>
        <source>清除大写字母</source>
        <translation>清除大寫字母</translation>
    </message>
    <message>
        <source>清除小写字母</source>
        <translation>清除小寫字母</translation>
    </message>
    <message>
        <source>演唱：</source>
        <translation>演唱：</translation>
    </message>
    <message>
        <source>然后</source>
        <translation>然後</translation>
    </message>
    <message>
        <source>版本间动态智能互补</source>
        <translation>版本間動態智慧互補</translation>
    </message>
    <message>
        <source>版权：</source>
        <translation>版權：</translation>
    </message>
    <message>
        <source>特定位置</source>
        <translation>特定位置</translation>
    </message>
    <message>
        <source>界面语言：zh_CN 简体中文，zh_TW 繁體中文，en English，空为跟随系统（下次启动生效）</source>
        <translation>介面語言：zh_CN 簡體中文，zh_TW 繁體中文，en English，空為跟隨系統（下次啟動生效）</translation>
    </message>
    <message>
        <source>目录树的宽度（像素，空为设计宽度）</source>
        <translation>資料夾樹的寬度（畫素，空為設計寬度）</translation>
    </message>
    <message>
        <source>目录树的当前目录</source>
        <translation>資料夾樹的目前資料夾</translation>
    </message>
    <message>
        <source>相隔字符数</source>
        <translation>相隔字元數</translation>
    </message>
    <message>
        <source>相隔字节数</source>
        <translation>相隔位元組數</translation>
    </message>
    <message>
        <source>移动、复制、链接最后选择的目标目录</source>
        <translation>移動、複製、連結最後選擇的目標資料夾</translation>
    </message>
    <message>
        <source>移动文件</source>
        <translation>移動檔案</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>等於</translation>
    </message>
    <message>
        <source>简体到繁体</source>
        <translation>簡體到繁體</translation>
    </message>
    <message>
        <source>精确匹配</source>
        <translation>精確匹配</translation>
    </message>
    <message>
        <source>繁体到简体</source>
        <translation>繁體到簡體</translation>
    </message>
    <message>
        <source>约等</source>
        <translation>約等</translation>
    </message>
    <message>
        <source>编码：</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>艾字节(EB)</source>
        <translation>艾位元組(EB)</translation>
    </message>
    <message>
        <source>若指定行空则取下一行</source>
        <translation>若指定行空則取下一行</translation>
    </message>
    <message>
        <source>若数字递增则强制位数相等</source>
        <translation>若數字遞增則強制位數相等</translation>
    </message>
    <message>
        <source>菜单配色方案（1 到 6）</source>
        <translation>選單配色方案（1 到 6）</translation>
    </message>
    <message>
        <source>行号(留空则首行)：</source>
        <translation>行號(留空則首行)：</translation>
    </message>
    <message>
        <source>越位则不插入</source>
        <translation>越位則不插入</translation>
    </message>
    <message>
        <source>路径分割符(默认换行符)：</source>
        <translation>路徑分割符(預設換行符)：</translation>
    </message>
    <message>
        <source>输入试试：</source>
        <translation>輸入試試：</translation>
    </message>
    <message>
        <source>追加文本面板接受的文本文件类型（逗号分隔）</source>
        <translation>追加文字面板接受的文字檔類型（逗號分隔）</translation>
    </message>
    <message>
        <source>逆向寻找目标</source>
        <translation>逆向尋找目標</translation>
    </message>
    <message>
        <source>递增字母(否则数字)</source>
        <translation>遞增字母(否則數字)</translation>
    </message>
    <message>
        <source>递增文本到大写（否则小写）</source>
        <translation>遞增文字到大寫（否則小寫）</translation>
    </message>
    <message>
        <source>遍历子目录</source>
        <translation>遍歷子資料夾</translation>
    </message>
    <message>
        <source>重新指定主名：</source>
        <translation>重新指定主檔名：</translation>
    </message>
    <message>
        <source>重新指定扩展名：</source>
        <translation>重新指定副檔名：</translation>
    </message>
    <message>
        <source>链接：</source>
        <translation>連結：</translation>
    </message>
    <message>
        <source>附加于左边</source>
        <translation>附加於左邊</translation>
    </message>
    <message>
        <source>零位数：</source>
        <translation>零位數：</translation>
    </message>
    <message>
        <source>音轨：</source>
        <translation>音軌：</translation>
    </message>
    <message>
        <source>额外附加的文本：</source>
        <translation>額外附加的文字：</translation>
    </message>
    <message>
        <source>首拼模式</source>
        <translation>首拼模式</translation>
    </message>
    <message>
        <source>找不到回收站</source>
        <translation>找不到垃圾桶</translation>
    </message>
    <message>
        <source>【第 %1 条记录】无法读取</source>
        <translation>【第 %1 條記錄】無法讀取</translation>
    </message>
    <message>
        <source>【</source>
        <translation>【</translation>
    </message>
    <message>
        <source>】：</source>
        <translation>】：</translation>
    </message>
    <message>
        <source>】恢复到【</source>
        <translation>】恢復到【</translation>
    </message>
    <message>
        <source>无法移动到其他磁盘：</source>
        <translation>無法移動到其他磁碟：</translation>
    </message>
    <message>
        <source>无法移动到其他磁盘（目标位置的副本也未能删除）：</source>
        <translation>無法移動到其他磁碟（目標位置的副本也未能刪除）：</translation>
    </message>
    <message>
        <source>已复制到目标位置，但原目录未能完全删除：</source>
        <translation>已複製到目標位置，但原資料夾未能完全刪除：</translation>
    </message>
    <message>
        <source>含有不允许的字符 </source>
        <translation>含有不允許的字元 </translation>
    </message>
    <message>
        <source>乱码修复有多种可能：</source>
        <translation>亂碼修復有多種可能：</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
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
        <translation>“組合”裡沒有啟用的步驟：請先在其他面板設定好，再點“新增步驟”</translation>
    </message>
    <message>
        <source>第 %1 步不是可组合的面板</source>
        <translation>第 %1 步不是可組合的面板</translation>
    </message>
    <message>
        <source>第 %1 步“%2”作用于文件本身，只能作为最后一步</source>
        <translation>第 %1 步“%2”作用於檔案本身，只能作為最後一步</translation>
    </message>
    <message>
        <source>ＩＤ３Ｖ１</source>
        <translation>ＩＤ３Ｖ１</translation>
    </message>
    <message>
        <source>   ＩＤ３Ｖ２：</source>
        <translation>   ＩＤ３Ｖ２：</translation>
    </message>
    <message>
        <source> 文件</source>
        <translation> 檔案</translation>
    </message>
    <message>
        <source>无格式文件</source>
        <translation>無格式檔案</translation>
    </message>
    <message>
        <source>找不到文件或目录</source>
        <translation>找不到檔案或資料夾</translation>
    </message>
    <message>
        <source>目标已存在</source>
        <translation>目標已存在</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>沒有許可權</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>超出磁碟配額</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>檔案系統只讀</translation>
    </message>
    <message>
        <source>路径中有一部分不是目录</source>
        <translation>路徑中有一部分不是資料夾</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>這是一個資料夾</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>名稱過長</translation>
    </message>
    <message>
        <source>目录不为空</source>
        <translation>資料夾不為空</translation>
    </message>
    <message>
        <source>正在使用中</source>
        <translation>正在使用中</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>檔案過大</translation>
    </message>
    <message>
        <source>符号链接层次过多</source>
        <translation>符號連結層次過多</translation>
    </message>
    <message>
        <source>输入输出错误</source>
        <translation>輸入輸出錯誤</translation>
    </message>
    <message>
        <source>文件系统不支持此操作</source>
        <translation>檔案系統不支援此操作</translation>
    </message>
    <message>
        <source>无效的操作（例如把目录移到它自己里面）</source>
        <translation>無效的操作（例如把資料夾移到它自己裡面）</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>它属于面板%1，而这次运行用的是%2</source>
        <translation>它屬於面板%1，而這次執行用的是%2</translation>
    </message>
    <message>
        <source>%1开着时它不起作用</source>
        <translation>%1開啟時它不起作用</translation>
    </message>
    <message>
        <source>%1关着时它不起作用</source>
        <translation>%1關閉時它不起作用</translation>
    </message>
    <message>
        <source>除非%1为 %2，否则它不起作用</source>
        <translation>除非%1為 %2，否則它不起作用</translation>
    </message>
    <message>
        <source>未知的控件%1（用 --list-controls 列出全部控件）</source>
        <translation>未知的控制項%1（用 --list-controls 列出全部控制項）</translation>
    </message>
    <message>
        <source>控件%1</source>
        <translation>控制項%1</translation>
    </message>
    <message>
        <source>%1只接受 真/假、true/false 或 1/0，而不是%2</source>
        <translation>%1只接受 真/假、true/false 或 1/0，而不是%2</translation>
    </message>
    <message>
        <source>%1的序号须在 0 到 %2 之间，而不是%3（%4）</source>
        <translation>%1的序號須在 0 到 %2 之間，而不是%3（%4）</translation>
    </message>
    <message>
        <source>%1的日期须写成 YYYY-MM-DD 或 YYYY-MM-DD HH:MM:SS，而不是%2</source>
        <translation>%1的日期須寫成 YYYY-MM-DD 或 YYYY-MM-DD HH:MM:SS，而不是%2</translation>
    </message>
    <message>
        <source>%1是单行编辑框，不能含有换行</source>
        <translation>%1是單行文字方塊，不能含有換行</translation>
    </message>
    <message>
        <source>%1只接受整数，而不是%2</source>
        <translation>%1只接受整數，而不是%2</translation>
    </message>
    <message>
        <source>设置须写成 控件名=值，而不是%1</source>
        <translation>設定須寫成 控制項名=值，而不是%1</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>冬眠</source>
        <translation>冬眠</translation>
    </message>
    <message>
        <source>您确定要%1吗?</source>
        <translation>您確定要%1嗎?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
由于您按下了Ctrl键，因此若选择是将强制%1</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
由於您按下了Ctrl鍵，因此若選擇是將強制%1</translation>
    </message>
    <message>
        <source>任务执行失败</source>
        <translation>任務執行失敗</translation>
    </message>
    <message>
        <source>操作执行失败！</source>
        <translation>操作執行失敗！</translation>
    </message>
    <message>
        <source><byte value="xd"/>
原因：</source>
        <translation><byte value="xd"/>
原因：</translation>
    </message>
    <message>
        <source>创建上限 %1 超过了目标磁盘还能容纳的文件和目录数（%2），请减小创建上限</source>
        <translation>建立上限 %1 超過了目標磁碟還能容納的檔案和資料夾數（%2），請減小建立上限</translation>
    </message>
    <message>
        <source>更改到【</source>
        <translation>更改到【</translation>
    </message>
    <message>
        <source>：记录无效，未恢复</source>
        <translation>：記錄無效，未恢復</translation>
    </message>
    <message>
        <source>：该位置已不是更名时的那个文件，未恢复</source>
        <translation>：該位置已不是重新命名時的那個檔案，未恢復</translation>
    </message>
    <message>
        <source>：另一个更名或撤销任务正在处理该目录，未恢复</source>
        <translation>：另一個重新命名或復原任務正在處理該資料夾，未恢復</translation>
    </message>
    <message>
        <source>：记录没有所在目录的标识，未恢复</source>
        <translation>：記錄沒有所在資料夾的識別資訊，未恢復</translation>
    </message>
    <message>
        <source>：所在目录已不是更名时的那个目录，未恢复</source>
        <translation>：所在資料夾已不是重新命名時的那個資料夾，未恢復</translation>
    </message>
    <message>
        <source>移动所选择的文件或目录</source>
        <translation>移動所選擇的檔案或資料夾</translation>
    </message>
    <message>
        <source>复制所选择的文件或目录</source>
        <translation>複製所選擇的檔案或資料夾</translation>
    </message>
    <message>
        <source>删除所选择的文件或目录</source>
        <translation>刪除所選擇的檔案或資料夾</translation>
    </message>
    <message>
        <source>创建所选择的文件或目录的快捷方式</source>
        <translation>建立所選擇的檔案或資料夾的捷徑</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>定位文件</source>
        <translation>定位檔案</translation>
    </message>
    <message>
        <source>定位上级</source>
        <translation>定位上層</translation>
    </message>
    <message>
        <source>确定要把所选择的文件或目录移到回收站吗？<byte value="xd"/>
（可以从回收站还原）</source>
        <translation>確定要把所選擇的檔案或資料夾移到垃圾桶嗎？<byte value="xd"/>
（可以從垃圾桶還原）</translation>
    </message>
    <message>
        <source>确定要删除所选择的文件或目录吗？<byte value="xd"/>
删除是永久的：它们不会进入回收站，也无法撤销！</source>
        <translation>確定要刪除所選擇的檔案或資料夾嗎？<byte value="xd"/>
刪除是永久的：它們不會進入垃圾桶，也無法復原！</translation>
    </message>
    <message>
        <source>另有项目要更名为同一名称</source>
        <translation>另有項目要重新命名為同一名稱</translation>
    </message>
    <message>
        <source>目标名称已被占用</source>
        <translation>目標名稱已被佔用</translation>
    </message>
    <message>
        <source>另有项目要更名为只有大小写不同的名称（目标文件系统不区分大小写）</source>
        <translation>另有項目要重新命名為只有大小寫不同的名稱（目標檔案系統不區分大小寫）</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>已撤销</source>
        <translation>已復原</translation>
    </message>
    <message>
        <source>部分撤销</source>
        <translation>部分復原</translation>
    </message>
    <message>
        <source>更名完毕</source>
        <translation>重新命名完畢</translation>
    </message>
    <message>
        <source>预览完毕</source>
        <translation>預覽完畢</translation>
    </message>
    <message>
        <source>%1 个文件参与执行<byte value="xd"/>
总耗时 %2<byte value="xd"/>
平均单文件耗时 %3</source>
        <translation>%1 個檔案參與執行<byte value="xd"/>
總耗時 %2<byte value="xd"/>
平均單檔案耗時 %3</translation>
    </message>
</context>
</TS>
