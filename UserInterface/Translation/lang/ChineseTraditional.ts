<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>About</name>
    <message>
        <source>%1 (beta)</source>
        <translation>%1（測試版）</translation>
    </message>
    <message>
        <source>About Folvane</source>
        <translation>關於 Folvane</translation>
    </message>
    <message>
        <source>Imposition has never been so simple!</source>
        <translation>拼版從未如此簡單！</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer.
Batch processing cancelled.</source>
        <translation>「%1」沒有回應。
批次處理已取消。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not used: %2
Batch processing cancelled.</source>
        <translation>未使用「%1」：%2
批次處理已取消。</translation>
    </message>
    <message>
        <source>Another batch is already running</source>
        <translation>另一個批次處理正在執行</translation>
    </message>
    <message>
        <source>Batch Imposition</source>
        <translation>批次拼版</translation>
    </message>
    <message>
        <source>Can&apos;t make a folder for the output beside the target file: %1</source>
        <translation>無法在目標檔案旁建立輸出資料夾：%1</translation>
    </message>
    <message>
        <source>Can&apos;t process files</source>
        <translation>無法處理檔案</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Drag and drop source PDF files here.</source>
        <translation>將來源 PDF 檔案拖放到此處。</translation>
    </message>
    <message>
        <source>ERROR MOVING THE OUTPUT OF THE FAILED IMPOSITION ASIDE: %1</source>
        <translation>移開失敗拼版的輸出時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Error reading imposition process</source>
        <translation>讀取拼版處理程序時發生錯誤</translation>
    </message>
    <message>
        <source>Error starting batch processing</source>
        <translation>啟動批次處理時發生錯誤</translation>
    </message>
    <message>
        <source>Error writing imposition process</source>
        <translation>寫入拼版處理程序時發生錯誤</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>檔案管理員</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Imposition Log</source>
        <translation>拼版記錄</translation>
    </message>
    <message>
        <source>Imposition process could not enter the folder of its output</source>
        <translation>拼版處理程序無法進入其輸出資料夾</translation>
    </message>
    <message>
        <source>Imposition process could not keep its source, its preset or its outcome open</source>
        <translation>拼版處理程序無法保持其來源檔案、預設集或結果通道開啟</translation>
    </message>
    <message>
        <source>Imposition process crashed</source>
        <translation>拼版處理程序當機</translation>
    </message>
    <message>
        <source>Imposition process ended without telling its outcome</source>
        <translation>拼版處理程序結束時未告知其結果</translation>
    </message>
    <message>
        <source>Imposition process failed to start</source>
        <translation>拼版處理程序無法啟動</translation>
    </message>
    <message>
        <source>Imposition process failed without giving its reason</source>
        <translation>拼版處理程序失敗，但未提供原因</translation>
    </message>
    <message>
        <source>Imposition process timed out</source>
        <translation>拼版處理程序逾時</translation>
    </message>
    <message>
        <source>Imposition process timed out: it ran longer than %1 and was ended</source>
        <translation>拼版處理程序逾時：執行超過 %1，已被終止</translation>
    </message>
    <message>
        <source>Imposition process told it was done but ended with exit code %1</source>
        <translation>拼版處理程序回報已完成，但以結束代碼 %1 結束</translation>
    </message>
    <message>
        <source>Imposition process was stopped</source>
        <translation>拼版處理程序已停止</translation>
    </message>
    <message>
        <source>Invalid output name template &apos;%1&apos;, it must be empty or contain &apos;{name}&apos; placeholder.
Batch processing cancelled.</source>
        <translation>輸出名稱範本「%1」無效，它必須為空或包含「{name}」預留位置。
批次處理已取消。</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>輸出名稱</translation>
    </message>
    <message>
        <source>Output folder is not selected.

Select the output folder, so the software knows where to put the imposed files.</source>
        <translation>未選擇輸出資料夾。

請選擇輸出資料夾，讓程式知道要將拼版後的檔案存放在何處。</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Preset file can&apos;t be read: %1</source>
        <translation>無法讀取預設集檔案：%1</translation>
    </message>
    <message>
        <source>Preset file does not exist</source>
        <translation>預設集檔案不存在</translation>
    </message>
    <message>
        <source>Preset file is not a regular file</source>
        <translation>預設集檔案不是一般檔案</translation>
    </message>
    <message>
        <source>Preset file: %1</source>
        <translation>預設集檔案：%1</translation>
    </message>
    <message>
        <source>Preset is not selected.

You need a preset to batch-process the files. Create one if you don&apos;t have them, then select it here.</source>
        <translation>未選擇預設集。

批次處理檔案需要一個預設集。如果還沒有預設集，請先建立一個，然後在此處選擇。</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>移除所選</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在%1中顯示</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>選擇輸出資料夾</translation>
    </message>
    <message>
        <source>Source Files</source>
        <translation>來源檔案</translation>
    </message>
    <message>
        <source>Source file can&apos;t be read: %1</source>
        <translation>無法讀取來源檔案：%1</translation>
    </message>
    <message>
        <source>Source file changed during the imposition</source>
        <translation>來源檔案在拼版期間發生變更</translation>
    </message>
    <message>
        <source>Source file does not exist</source>
        <translation>來源檔案不存在</translation>
    </message>
    <message>
        <source>Source file is not a regular file</source>
        <translation>來源檔案不是一般檔案</translation>
    </message>
    <message>
        <source>Source file list is empty. Nothing to process.
Batch processing cancelled.</source>
        <translation>來源檔案清單為空，沒有可處理的內容。
批次處理已取消。</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>來源檔案：%1</translation>
    </message>
    <message>
        <source>Start Processing</source>
        <translation>開始處理</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Target file already exists and is protected from writing</source>
        <translation>目標檔案已存在且受寫入保護</translation>
    </message>
    <message>
        <source>Target file can&apos;t be written: %1</source>
        <translation>無法寫入目標檔案：%1</translation>
    </message>
    <message>
        <source>Target file is missing, empty or cannot be opened</source>
        <translation>目標檔案遺失、為空或無法開啟</translation>
    </message>
    <message>
        <source>Target file is not configured</source>
        <translation>未設定目標檔案</translation>
    </message>
    <message>
        <source>Target file is the same as the source file</source>
        <translation>目標檔案與來源檔案相同</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>目標檔案：%1</translation>
    </message>
    <message>
        <source>The folder of the output was moved or replaced during the imposition: the output is not used</source>
        <translation>輸出所在的資料夾在拼版期間被移動或取代：不使用該輸出</translation>
    </message>
    <message>
        <source>The job was stopped while its files did not answer</source>
        <translation>工作在其檔案沒有回應時被停止</translation>
    </message>
    <message>
        <source>The output could not take the target file&apos;s place: %1</source>
        <translation>輸出無法取代目標檔案：%1</translation>
    </message>
    <message>
        <source>The output of the failed imposition was moved aside to: %1</source>
        <translation>失敗拼版的輸出已移至：%1</translation>
    </message>
    <message>
        <source>The output took the target file&apos;s place, but its folder could not be flushed to the disk: %1</source>
        <translation>輸出已取代目標檔案，但其資料夾無法寫入磁碟：%1</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job does not answer; it was ended, and the job with it</source>
        <translation>執行該工作的程式輔助處理程序沒有回應；它已被終止，工作也隨之終止</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did</source>
        <translation>執行該工作的程式輔助處理程序在工作完成前已結束</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did; the job runs once more</source>
        <translation>執行該工作的程式輔助處理程序在工作完成前已結束；該工作將再執行一次</translation>
    </message>
    <message>
        <source>Unable to create output directory &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>無法建立輸出資料夾「%1」。
批次處理已取消。</translation>
    </message>
    <message>
        <source>Unable to find preset at &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>在「%1」找不到預設集。
批次處理已取消。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>the source was damaged and repaired; check the output</source>
        <translation>來源檔案已損壞並已修復；請檢查輸出</translation>
    </message>
</context>
<context>
    <name>Booklet Layout</name>
    <message>
        <source>16-up</source>
        <translation>16 合 1</translation>
    </message>
    <message>
        <source>2-up</source>
        <translation>2 合 1</translation>
    </message>
    <message>
        <source>32-up</source>
        <translation>32 合 1</translation>
    </message>
    <message>
        <source>4-up</source>
        <translation>4 合 1</translation>
    </message>
    <message>
        <source>8-up</source>
        <translation>8 合 1</translation>
    </message>
    <message>
        <source>Add extra pages</source>
        <translation>新增額外頁面</translation>
    </message>
    <message>
        <source>Booklet type</source>
        <translation>小冊子類型</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Collating marks moved to the Marks panel</source>
        <translation>配頁標記已移至「標記」面板</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Fold signature in parts</source>
        <translation>分部分摺疊書帖</translation>
    </message>
    <message>
        <source>Folding</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Move fillers to the middle</source>
        <translation>將填充頁移到中間</translation>
    </message>
    <message>
        <source>Page Creep</source>
        <translation>頁面爬移</translation>
    </message>
    <message>
        <source>Part size</source>
        <translation>部分大小</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>由右到左</translation>
    </message>
    <message>
        <source>Scale (move inner edge)</source>
        <translation>縮放（移動內邊緣）</translation>
    </message>
    <message>
        <source>Scale (move outer edge)</source>
        <translation>縮放（移動外邊緣）</translation>
    </message>
    <message>
        <source>Sheetwise</source>
        <translation>正反版</translation>
    </message>
    <message>
        <source>Shift (move both edges)</source>
        <translation>平移（移動兩側邊緣）</translation>
    </message>
    <message>
        <source>Shift inner pages</source>
        <translation>內側頁面偏移</translation>
    </message>
    <message>
        <source>Shift outer pages</source>
        <translation>外側頁面偏移</translation>
    </message>
    <message>
        <source>Signature size</source>
        <translation>書帖大小</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>書帖</translation>
    </message>
    <message>
        <source>Work &amp; Tumble</source>
        <translation>滾翻版</translation>
    </message>
    <message>
        <source>Work &amp; Turn</source>
        <translation>左右翻版</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>張</translation>
    </message>
    <message>
        <source>sheets</source>
        <translation>張</translation>
    </message>
</context>
<context>
    <name>Creep Calculator Popup</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>內側</translation>
    </message>
    <message>
        <source>Inner creep</source>
        <translation>內側爬移</translation>
    </message>
    <message>
        <source>Most shifted pages</source>
        <translation>偏移最大的頁面</translation>
    </message>
    <message>
        <source>Number of pages in signature</source>
        <translation>書帖頁數</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>外側</translation>
    </message>
    <message>
        <source>Outer creep</source>
        <translation>外側爬移</translation>
    </message>
    <message>
        <source>Page Creep Calculator</source>
        <translation>頁面爬移計算機</translation>
    </message>
    <message>
        <source>Paper thickness</source>
        <translation>紙張厚度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Total creep</source>
        <translation>總爬移量</translation>
    </message>
</context>
<context>
    <name>Cut Stack Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自動網格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄數</translation>
    </message>
    <message>
        <source>Deep, Down, Right</source>
        <translation>縱深、向下、向右</translation>
    </message>
    <message>
        <source>Deep, Right, Down</source>
        <translation>縱深、向右、向下</translation>
    </message>
    <message>
        <source>Down to up</source>
        <translation>由下到上</translation>
    </message>
    <message>
        <source>Down, Deep, Right</source>
        <translation>向下、縱深、向右</translation>
    </message>
    <message>
        <source>Down, Right, Deep</source>
        <translation>向下、向右、縱深</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻轉規則</translation>
    </message>
    <message>
        <source>Pages flow</source>
        <translation>頁面順序</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>由右到左</translation>
    </message>
    <message>
        <source>Right, Deep, Down</source>
        <translation>向右、縱深、向下</translation>
    </message>
    <message>
        <source>Right, Down, Deep</source>
        <translation>向右、向下、縱深</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>頁面旋轉 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
</context>
<context>
    <name>Dutch Cut Layout</name>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Align Last</source>
        <translation>對齊最後一個</translation>
    </message>
    <message>
        <source>Align extra block</source>
        <translation>額外區塊對齊</translation>
    </message>
    <message>
        <source>Automatic grid</source>
        <translation>自動網格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄數</translation>
    </message>
    <message>
        <source>Cut stack mode</source>
        <translation>裁切堆疊模式</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>均勻</translation>
    </message>
    <message>
        <source>Extra block flipping rules</source>
        <translation>額外區塊翻轉規則</translation>
    </message>
    <message>
        <source>Extra columns</source>
        <translation>額外欄數</translation>
    </message>
    <message>
        <source>Extra rows</source>
        <translation>額外列數</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠端</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻轉規則</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近端</translation>
    </message>
    <message>
        <source>Page copies</source>
        <translation>頁面副本</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>頁面旋轉 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
</context>
<context>
    <name>Hot Folders</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: the files of a job do not answer; the folder&apos;s jobs go on when they do</source>
        <translation>%1：某個工作的檔案沒有回應；回應後該資料夾的工作將繼續</translation>
    </message>
    <message>
        <source>%1: the program&apos;s helper process does not answer; monitoring resumes when it does</source>
        <translation>%1：程式輔助處理程序沒有回應；回應後將恢復監視</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be listed now; monitoring resumes when it can</source>
        <translation>%1：暫時無法列出來源資料夾「%2」；可以列出時將恢復監視</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be read (%3); monitoring resumes when it can</source>
        <translation>%1：無法讀取來源資料夾「%2」（%3）；可以讀取時將恢復監視</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; does not answer; monitoring resumes when it does</source>
        <translation>%1：來源資料夾「%2」沒有回應；回應後將恢復監視</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; is missing; monitoring resumes when it is back</source>
        <translation>%1：來源資料夾「%2」不存在；恢復後將繼續監視</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation>「%1」沒有回應</translation>
    </message>
    <message>
        <source>- new target: %1</source>
        <translation>- 新目標：%1</translation>
    </message>
    <message>
        <source>- original target: %1</source>
        <translation>- 原目標：%1</translation>
    </message>
    <message>
        <source>Another file took the source&apos;s name meanwhile; the file the name held before is kept as %1</source>
        <translation>期間另一個檔案佔用了來源檔案的名稱；原先使用該名稱的檔案已保留為 %1</translation>
    </message>
    <message>
        <source>Can&apos;t find a free target name</source>
        <translation>找不到可用的目標檔案名稱</translation>
    </message>
    <message>
        <source>Changing target file name to avoid overwriting:</source>
        <translation>為避免覆寫，正在變更目標檔案名稱：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Create Hot Folder</source>
        <translation>建立熱資料夾</translation>
    </message>
    <message>
        <source>Delay before processing, sec</source>
        <translation>處理前延遲（秒）</translation>
    </message>
    <message>
        <source>Delete files in the source folder after processing</source>
        <translation>處理後刪除來源資料夾中的檔案</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>ERROR REMOVING THE SOURCE FILE!</source>
        <translation>刪除來源檔案時發生錯誤！</translation>
    </message>
    <message>
        <source>Enable this hot folder</source>
        <translation>啟用此熱資料夾</translation>
    </message>
    <message>
        <source>Error in &apos;%1&apos;: %2</source>
        <translation>「%1」中發生錯誤：%2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Hot Folder %1</source>
        <translation>熱資料夾 %1</translation>
    </message>
    <message>
        <source>Hot Folders</source>
        <translation>熱資料夾</translation>
    </message>
    <message>
        <source>Hot Folders Error</source>
        <translation>熱資料夾錯誤</translation>
    </message>
    <message>
        <source>Hot folder name</source>
        <translation>熱資料夾名稱</translation>
    </message>
    <message>
        <source>Imposition log</source>
        <translation>拼版記錄</translation>
    </message>
    <message>
        <source>Look for local presets in files like source.pdf.fvPreset</source>
        <translation>在 source.pdf.fvPreset 之類的檔案中尋找本機預設集</translation>
    </message>
    <message>
        <source>Monitor Folders</source>
        <translation>開始監視</translation>
    </message>
    <message>
        <source>Monitoring hot folders...
Put a PDF file to a hot folder to begin</source>
        <translation>正在監視熱資料夾...
將 PDF 檔案放入熱資料夾即可開始</translation>
    </message>
    <message>
        <source>No hot folder is enabled, nothing to monitor</source>
        <translation>沒有啟用任何熱資料夾，無需監視</translation>
    </message>
    <message>
        <source>No hot folders defined, nothing to monitor</source>
        <translation>未定義熱資料夾，無需監視</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>開啟來源資料夾</translation>
    </message>
    <message>
        <source>Open Target Folder</source>
        <translation>開啟目的資料夾</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Output name template</source>
        <translation>輸出名稱範本</translation>
    </message>
    <message>
        <source>Overwrite existing files in the output folder</source>
        <translation>覆寫輸出資料夾中的現有檔案</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Remove Hot Folder</source>
        <translation>移除熱資料夾</translation>
    </message>
    <message>
        <source>Right click here to add a hot folder</source>
        <translation>在此處按右鍵以新增熱資料夾</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT HAS TAKEN ITS NAME SINCE IT WAS OPENED</source>
        <translation>未刪除來源檔案：開啟後其名稱已被另一個檔案或其另一個版本佔用</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT IS GONE FROM ITS FOLDER</source>
        <translation>未刪除來源檔案：它已不在其資料夾中</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED</source>
        <translation>未刪除來源檔案：它曾損壞並已修復</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS SOMEONE STILL HAS IT OPEN FOR WRITING</source>
        <translation>未刪除來源檔案：仍有人以寫入方式開啟它</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED</source>
        <translation>由於拼版失敗，來源檔案未被刪除</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>選擇輸出資料夾</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>選擇來源資料夾</translation>
    </message>
    <message>
        <source>Skip existing files in the source folder</source>
        <translation>略過來源資料夾中已有的檔案</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Source file is incomplete: it stopped changing before it was a whole PDF</source>
        <translation>來源檔案不完整：在成為完整的 PDF 之前就停止了變更</translation>
    </message>
    <message>
        <source>Source file mask</source>
        <translation>來源檔案遮罩</translation>
    </message>
    <message>
        <source>Source file removed as per the hot folder settings</source>
        <translation>已依熱資料夾設定刪除來源檔案</translation>
    </message>
    <message>
        <source>Source file was properly imposed</source>
        <translation>來源檔案已成功拼版</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>來源資料夾</translation>
    </message>
    <message>
        <source>Source folder mask is a regular expression</source>
        <translation>來源資料夾遮罩是規則運算式</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The hot-folder list was not saved: %1</source>
        <translation>未儲存熱資料夾清單：%1</translation>
    </message>
    <message>
        <source>The source file is kept as %1</source>
        <translation>來源檔案已保留為 %1</translation>
    </message>
    <message>
        <source>Waiting for the end of the PDF: the source file may still be written; it last changed at %1</source>
        <translation>正在等待 PDF 寫完：來源檔案可能仍在寫入；最後一次變更於 %1</translation>
    </message>
    <message>
        <source>its unreadable file %1 could not be kept as %2: %3</source>
        <translation>其無法讀取的檔案 %1 無法保留為 %2：%3</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>輸出資料夾「%1」不存在</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; is not used: %2</source>
        <translation>未使用輸出資料夾「%1」：%2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not found</source>
        <translation>找不到預設集「%1」</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not used: %2</source>
        <translation>未使用預設集「%1」：%2</translation>
    </message>
    <message>
        <source>preset is not selected</source>
        <translation>未選取預設集</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; does not exist</source>
        <translation>來源資料夾「%1」不存在</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not a folder</source>
        <translation>來源「%1」不是資料夾</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not used: %2</source>
        <translation>未使用來源資料夾「%1」：%2</translation>
    </message>
    <message>
        <source>source folder is empty</source>
        <translation>未指定來源資料夾</translation>
    </message>
    <message>
        <source>unable to create output folder &apos;%1&apos;</source>
        <translation>無法建立輸出資料夾「%1」</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>&lt;p&gt;Folvane is about to install Acrobat plugin.&lt;/p&gt;&lt;br/&gt;&lt;p&gt;You may be prompted to give administrative privileges to Folvane to perform this operation. Please do so as otherwise the plugin will not be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Folvane 即將安裝 Acrobat 外掛程式。&lt;/p&gt;&lt;br/&gt;&lt;p&gt;系統可能會提示您為 Folvane 授予管理員權限。請授予，否則將無法安裝外掛程式。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please quit Folvane, run Acrobat, open a PDF file and click &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt; in the main menu to start Folvane from Acrobat.&lt;/p&gt;</source>
        <translation>&lt;p&gt;請結束 Folvane，執行 Acrobat，開啟一個 PDF 檔案，然後在主選單中按一下 &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt;，即可從 Acrobat 啟動 Folvane。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Acrobat plugin installer</source>
        <translation>Acrobat 外掛程式安裝程式</translation>
    </message>
    <message>
        <source>Authorization error</source>
        <translation>授權錯誤</translation>
    </message>
    <message>
        <source>Before we start</source>
        <translation>開始之前</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Error code is %1, please report this to developers</source>
        <translation>錯誤代碼為 %1，請將此問題回報給開發人員</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>In order to be used from Acrobat, Folvane needs to install itself as a plugin there. Once done, you can access Folvane directly from the Acrobat menu.</source>
        <translation>要在 Acrobat 中使用，Folvane 需要作為外掛程式安裝到其中。完成後，即可直接從 Acrobat 選單存取 Folvane。</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>安裝失敗</translation>
    </message>
    <message>
        <source>No Adobe Acrobat installations found. Please make sure you have Acrobat installed and associated with PDF files.</source>
        <translation>找不到 Adobe Acrobat 安裝。請確認已安裝 Acrobat 並已將其與 PDF 檔案關聯。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please allow Folvane to make changes to your system, so it can install the plugins.</source>
        <translation>請允許 Folvane 變更您的系統，以便安裝外掛程式。</translation>
    </message>
    <message>
        <source>Please contact the developers.</source>
        <translation>請聯絡開發人員。</translation>
    </message>
    <message>
        <source>Please make sure that no Acrobat is running and you have enough privileges to perform the operation.</source>
        <translation>請確認 Acrobat 沒有在執行，且您有足夠的權限執行此操作。</translation>
    </message>
    <message>
        <source>Plugins installation updated</source>
        <translation>外掛程式安裝已更新</translation>
    </message>
    <message>
        <source>Problems with accessing installation configuration file. Make sure you allowed Folvane full access to your computer when prompted.</source>
        <translation>存取安裝設定檔時發生問題。請確認在系統提示時已允許 Folvane 完整存取您的電腦。</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>結束 Folvane</translation>
    </message>
    <message>
        <source>Select the Acrobat(s) you want to use below and click &lt;b&gt;Update Installation&lt;/b&gt; to continue. Make sure that no Acrobats are running during the installation as this will affect the process.</source>
        <translation>請在下方選擇要使用的 Acrobat，然後按一下&lt;b&gt;更新安裝&lt;/b&gt;繼續。安裝期間請確保沒有執行任何 Acrobat，否則會影響安裝過程。</translation>
    </message>
    <message>
        <source>Some of the installation operations failed</source>
        <translation>部分安裝作業失敗</translation>
    </message>
    <message>
        <source>Unable to install extensions.</source>
        <translation>無法安裝延伸功能。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Update Installation</source>
        <translation>更新安裝</translation>
    </message>
</context>
<context>
    <name>Layout Panel</name>
    <message>
        <source>Booklet</source>
        <translation>小冊子</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Cut Stack</source>
        <translation>裁切堆疊</translation>
    </message>
    <message>
        <source>Dutch Cut</source>
        <translation>荷蘭式裁切</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Horizontal gap</source>
        <translation>水平間距</translation>
    </message>
    <message>
        <source>Horizontal gaps</source>
        <translation>水平間距</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版式</translation>
    </message>
    <message>
        <source>Multiple Copies</source>
        <translation>多份副本</translation>
    </message>
    <message>
        <source>N-Up</source>
        <translation>N 合一</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>重排</translation>
    </message>
    <message>
        <source>Step &amp; Repeat</source>
        <translation>步進重複</translation>
    </message>
    <message>
        <source>Type gaps here</source>
        <translation>在此輸入間距</translation>
    </message>
    <message>
        <source>Vertical gap</source>
        <translation>垂直間距</translation>
    </message>
    <message>
        <source>Vertical gaps</source>
        <translation>垂直間距</translation>
    </message>
</context>
<context>
    <name>LumbrixUI</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No file manager is installed; the file is %1</source>
        <translation>未安裝檔案管理員；檔案位於 %1</translation>
    </message>
    <message>
        <source>No file manager is installed; the folder is %1</source>
        <translation>未安裝檔案管理員；資料夾位於 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Main Menu</name>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Batch Processing...</source>
        <translation>批次處理...</translation>
    </message>
    <message>
        <source>Bull Eyes</source>
        <translation>靶心標記</translation>
    </message>
    <message>
        <source>Check For Updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Close PDF</source>
        <translation>關閉 PDF</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>色條</translation>
    </message>
    <message>
        <source>Community Translations</source>
        <translation>社群翻譯</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Custom Marks</source>
        <translation>自訂標記</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit Translations...</source>
        <translation>編輯翻譯...</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>匯出預設集</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>匯出預設集...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Folvane Presets</source>
        <translation>Folvane 預設集</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>產生 PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Hot Folders...</source>
        <translation>熱資料夾...</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>匯入預設集</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>匯入預設集...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>沒有最近的檔案</translation>
    </message>
    <message>
        <source>No user translations</source>
        <translation>沒有使用者翻譯</translation>
    </message>
    <message>
        <source>Open PDF...</source>
        <translation>開啟 PDF...</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>開啟最近的檔案</translation>
    </message>
    <message>
        <source>Open System Folder</source>
        <translation>開啟系統資料夾</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Preflight</source>
        <translation>印前檢查</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>預設集...</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>結束 Folvane</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重設縮放</translation>
    </message>
    <message>
        <source>Save PDF Document</source>
        <translation>儲存 PDF 文件</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Show Page Frames</source>
        <translation>顯示頁面框線</translation>
    </message>
    <message>
        <source>Show Page Numbers</source>
        <translation>顯示頁碼</translation>
    </message>
    <message>
        <source>Show Page Previews</source>
        <translation>顯示頁面預覽</translation>
    </message>
    <message>
        <source>Show Page Tops</source>
        <translation>顯示頁面頂端</translation>
    </message>
    <message>
        <source>Star Targets</source>
        <translation>星標</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Useful Folders</source>
        <translation>常用資料夾</translation>
    </message>
    <message>
        <source>User Translations</source>
        <translation>使用者翻譯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>造訪網站</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>&apos;%1&apos; is the open source document and cannot be replaced.</source>
        <translation>「%1」是已開啟的來源文件，無法取代。</translation>
    </message>
    <message>
        <source>A fatal error has occurred, please report it to
%1 with attached log files.
We have opened system folder with logs for you.
%2
%3
Sorry for the inconvenience.</source>
        <translation>發生嚴重錯誤，請將其回報至
%1，並附上記錄檔。
我們已為您開啟存放記錄的系統資料夾。
%2
%3
造成不便，敬請見諒。</translation>
    </message>
    <message>
        <source>A preset name cannot be empty</source>
        <translation>預設集名稱不可為空</translation>
    </message>
    <message>
        <source>A preset name cannot be only dots</source>
        <translation>預設集名稱不可只由句點組成</translation>
    </message>
    <message>
        <source>A preset name cannot begin with a dot: its file would be hidden</source>
        <translation>預設集名稱不可以句點開頭：否則其檔案會被隱藏</translation>
    </message>
    <message>
        <source>A preset name cannot hold &quot;/&quot; or a null character: no file name can</source>
        <translation>預設集名稱不可包含「/」或空字元：任何檔名都不能包含它們</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>套用預設集</translation>
    </message>
    <message>
        <source>Are you sure you want to delete preset &apos;%1&apos;?

This cannot be undone.</source>
        <translation>確定要刪除預設集「%1」嗎？

此操作無法復原。</translation>
    </message>
    <message>
        <source>Are you sure you want to update preset &apos;%1&apos; with the current layout?</source>
        <translation>確定要用目前版式更新預設集「%1」嗎？</translation>
    </message>
    <message>
        <source>Can&apos;t find preset file</source>
        <translation>找不到預設集檔案</translation>
    </message>
    <message>
        <source>Can&apos;t parse xml file with sheet presets</source>
        <translation>無法解析紙張預設集 XML 檔案</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change sheet size</source>
        <translation>變更紙張尺寸</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Create new preset with the current layout</source>
        <translation>用目前版式新增預設集</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete selected preset</source>
        <translation>刪除所選預設集</translation>
    </message>
    <message>
        <source>Deleting Preset</source>
        <translation>刪除預設集</translation>
    </message>
    <message>
        <source>Display one page in row</source>
        <translation>每列顯示一頁</translation>
    </message>
    <message>
        <source>Display two pages in row</source>
        <translation>每列顯示兩頁</translation>
    </message>
    <message>
        <source>Error deleting preset</source>
        <translation>刪除預設集時發生錯誤</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>錯誤描述：</translation>
    </message>
    <message>
        <source>Error exporting to file &apos;%1&apos;</source>
        <translation>匯出至檔案「%1」時發生錯誤</translation>
    </message>
    <message>
        <source>Error loading file &apos;%1&apos;, 
%2</source>
        <translation>載入檔案「%1」時發生錯誤，
%2</translation>
    </message>
    <message>
        <source>Error making the test package in &apos;%1&apos;</source>
        <translation>在「%1」中建立測試套件時發生錯誤</translation>
    </message>
    <message>
        <source>Error renaming preset</source>
        <translation>重新命名預設集時發生錯誤</translation>
    </message>
    <message>
        <source>Error saving preset</source>
        <translation>儲存預設集時發生錯誤</translation>
    </message>
    <message>
        <source>Exporting PDF</source>
        <translation>正在匯出 PDF</translation>
    </message>
    <message>
        <source>Failed to make user-editable sheets presets file: %1</source>
        <translation>無法建立可由使用者編輯的紙張預設集檔案：%1</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>檔案管理員</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>篩選：</translation>
    </message>
    <message>
        <source>Folvane is busy with %1</source>
        <translation>Folvane 正忙於：%1</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>產生 PDF</translation>
    </message>
    <message>
        <source>Generating imposed document</source>
        <translation>正在產生拼版文件</translation>
    </message>
    <message>
        <source>Imposition Presets</source>
        <translation>拼版預設集</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>語言已變更</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>載入預設集</translation>
    </message>
    <message>
        <source>Open PDF Document</source>
        <translation>開啟 PDF 文件</translation>
    </message>
    <message>
        <source>PDF Documents</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>PDF generation failed</source>
        <translation>PDF 產生失敗</translation>
    </message>
    <message>
        <source>Please restart Folvane to activate the new language</source>
        <translation>請重新啟動 Folvane 以啟用新語言</translation>
    </message>
    <message>
        <source>Please wait for the task to complete or cancel it before quiting the application</source>
        <translation>請等待工作完成或將其取消，然後再結束應用程式</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Reset Layout</source>
        <translation>重設版式</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在%1中顯示</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>紙張 %1</translation>
    </message>
    <message>
        <source>Some settings of preset &apos;%1&apos; could not be read and were reset to their defaults.</source>
        <translation>預設集「%1」的部分設定無法讀取，已還原為預設值。</translation>
    </message>
    <message>
        <source>Switch sheet orientation</source>
        <translation>切換紙張方向</translation>
    </message>
    <message>
        <source>Target preset already exists</source>
        <translation>目標預設集已存在</translation>
    </message>
    <message>
        <source>The export was cancelled: nothing was written.</source>
        <translation>匯出已取消：未寫入任何內容。</translation>
    </message>
    <message>
        <source>The source file &apos;%1&apos; changed on disk since it was opened; reopen it.</source>
        <translation>來源檔案「%1」在開啟後已在磁碟上被變更；請重新開啟它。</translation>
    </message>
    <message>
        <source>This preset uses negative trim box offsets which are no longer supported.

The offsets were reset to zero.

Check the &apos;Override Boxes&apos; section of the &apos;Source&apos; page.</source>
        <translation>此預設集使用了負的裁切框位移，此功能已不再支援。

位移已重設為零。

請檢查「來源」頁面中的「覆寫頁面框」區段。</translation>
    </message>
    <message>
        <source>This preset uses old legacy &apos;Booklet&apos; layout which is not supported anymore.

Please adjust the preset with new &apos;Booklet&apos; layout and re-save it.</source>
        <translation>此預設集使用了舊版「小冊子」版面，此版面已不再支援。

請改用新的「小冊子」版面調整此預設集，然後重新儲存。</translation>
    </message>
    <message>
        <source>This preset uses page scaling factor which is not supported.

Please adjust the preset and re-save it.</source>
        <translation>此預設集使用了不受支援的頁面縮放係數。

請調整此預設集，然後重新儲存。</translation>
    </message>
    <message>
        <source>This preset uses unknown or unsupported content placement mode.

Check the &apos;Content placement&apos; and &apos;Margins&apos; parameters on the &apos;Sheet&apos; page.</source>
        <translation>此預設集使用了未知或不受支援的內容擺放模式。

請檢查「紙張」頁面上的「內容擺放」與「邊界」參數。</translation>
    </message>
    <message>
        <source>Unable to remove preset file</source>
        <translation>無法刪除預設集檔案</translation>
    </message>
    <message>
        <source>Unable to rename preset</source>
        <translation>無法重新命名預設集</translation>
    </message>
    <message>
        <source>Unknown fatal error</source>
        <translation>未知的嚴重錯誤</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>未命名 %1</translation>
    </message>
    <message>
        <source>Update selected preset with the current layout</source>
        <translation>用目前版式更新所選預設集</translation>
    </message>
    <message>
        <source>Update with current layout</source>
        <translation>用目前版式更新</translation>
    </message>
    <message>
        <source>Updating Preset</source>
        <translation>更新預設集</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to actual size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>Zoom to page</source>
        <translation>符合頁面</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>no presets</source>
        <translation>沒有預設集</translation>
    </message>
    <message>
        <source>page</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>slots</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>{cols}x{rows} grid copies</source>
        <translation>{cols}x{rows} 網格副本</translation>
    </message>
    <message>
        <source>{cols}x{rows} pages grid</source>
        <translation>{cols}x{rows} 頁面網格</translation>
    </message>
    <message>
        <source>{cols}x{rows} spreads grid</source>
        <translation>{cols}x{rows} 跨頁網格</translation>
    </message>
    <message>
        <source>{cols}x{rows}+{ecols}x{erows} pages grid</source>
        <translation>{cols}x{rows}+{ecols}x{erows} 頁面網格</translation>
    </message>
</context>
<context>
    <name>Marks Panel</name>
    <message>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>沿</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Angle Mark</source>
        <translation>角標記</translation>
    </message>
    <message>
        <source>Backs Only</source>
        <translation>僅背面</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Booklet-specific</source>
        <translation>小冊子專用</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Location</comment>
        <translation>底部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Page side</comment>
        <translation>下邊</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bull Eye</source>
        <translation>靶心標記</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK + Spot</source>
        <translation>CMYK + 特別色</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Centered horizontal</source>
        <comment>Location</comment>
        <translation>水平置中</translation>
    </message>
    <message>
        <source>Centered vertical</source>
        <comment>Location</comment>
        <translation>垂直置中</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Collating Marks</source>
        <translation>配頁標記</translation>
    </message>
    <message>
        <source>Collating marks require booklet layout with signatures enabled.</source>
        <translation>配頁標記需要啟用書帖的小冊子版式。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Color Bar (Auto)</source>
        <translation>色條（自動）</translation>
    </message>
    <message>
        <source>Color Bar (PDF)</source>
        <translation>色條（PDF）</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>色條</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>角</translation>
    </message>
    <message>
        <source>Crop &amp;&amp; Fold</source>
        <translation>裁切與折頁</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>裁切標記</translation>
    </message>
    <message>
        <source>Custom Mark</source>
        <translation>自訂標記</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Enable duplex printing to use the feature</source>
        <translation>啟用雙面列印以使用此功能</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠端</translation>
    </message>
    <message>
        <source>File {filename}, imposed on {date} {time}</source>
        <translation>檔案 {filename}，拼版於 {date} {time}</translation>
    </message>
    <message>
        <source>Flip on backs in duplex mode</source>
        <translation>雙面模式下在背面翻轉</translation>
    </message>
    <message>
        <source>Flip upside down</source>
        <translation>上下翻轉</translation>
    </message>
    <message>
        <source>Folding Marks</source>
        <translation>折頁標記</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字級</translation>
    </message>
    <message>
        <source>Fronts Only</source>
        <translation>僅正面</translation>
    </message>
    <message>
        <source>Gap Crop Marks</source>
        <translation>間隙裁切標記</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>水平位移</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Location</comment>
        <translation>左側</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Page side</comment>
        <translation>左邊</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Multiple pages mark</source>
        <translation>多頁標記</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近端</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>無標記</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未選取任何內容</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>位移</translation>
    </message>
    <message>
        <source>Open bull eyes folder</source>
        <translation>開啟靶心標記資料夾</translation>
    </message>
    <message>
        <source>Open color bars folder</source>
        <translation>開啟色條資料夾</translation>
    </message>
    <message>
        <source>Open custom marks folder</source>
        <translation>開啟自訂標記資料夾</translation>
    </message>
    <message>
        <source>Open star targets folder</source>
        <translation>開啟星標資料夾</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Outside marks only</source>
        <translation>僅外部標記</translation>
    </message>
    <message>
        <source>Perforation Marks</source>
        <translation>齒孔線標記</translation>
    </message>
    <message>
        <source>Place under pages</source>
        <translation>置於頁面下方</translation>
    </message>
    <message>
        <source>Plate Names</source>
        <translation>印版名稱</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>印版</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Print on</source>
        <translation>列印於</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>套準色</translation>
    </message>
    <message>
        <source>Registration</source>
        <comment>Marks Menu</comment>
        <translation>套準</translation>
    </message>
    <message>
        <source>Relative to content</source>
        <translation>相對於內容</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Location</comment>
        <translation>右側</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Page side</comment>
        <translation>右邊</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>顯示編號</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Skip empty pages</source>
        <translation>略過空白頁</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>特別色</translation>
    </message>
    <message>
        <source>Star Target</source>
        <translation>星形靶標</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>並排</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Location</comment>
        <translation>頂部</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Page side</comment>
        <translation>上邊</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Trim Line</source>
        <translation>裁切線</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Type interval(s) here</source>
        <translation>在此輸入間隔</translation>
    </message>
    <message>
        <source>Type text here</source>
        <translation>在此輸入文字</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Use dashed lines</source>
        <translation>使用虛線</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>垂直位移</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>下邊距</translation>
    </message>
    <message>
        <source>current date (long format)</source>
        <translation>目前日期（長格式）</translation>
    </message>
    <message>
        <source>current date (short format)</source>
        <translation>目前日期（短格式）</translation>
    </message>
    <message>
        <source>current physical sheet number</source>
        <translation>目前實體紙張編號</translation>
    </message>
    <message>
        <source>current sheet number</source>
        <translation>目前紙張編號</translation>
    </message>
    <message>
        <source>current time</source>
        <translation>目前時間</translation>
    </message>
    <message>
        <source>current units of measurement</source>
        <translation>目前度量單位</translation>
    </message>
    <message>
        <source>horizontal gap between grid copies</source>
        <translation>網格副本之間的水平間距</translation>
    </message>
    <message>
        <source>horizontal grid gaps</source>
        <translation>網格水平間距</translation>
    </message>
    <message>
        <source>imposed page dimensions</source>
        <translation>拼版頁面尺寸</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>左邊距</translation>
    </message>
    <message>
        <source>list of the document spot colors</source>
        <translation>文件特別色清單</translation>
    </message>
    <message>
        <source>number of grid columns</source>
        <translation>網格欄數</translation>
    </message>
    <message>
        <source>number of grid rows</source>
        <translation>網格列數</translation>
    </message>
    <message>
        <source>number of horizontal copies of the grid</source>
        <translation>網格水平副本數</translation>
    </message>
    <message>
        <source>number of non-empty pages on the current sheet</source>
        <translation>目前紙張上的非空白頁數</translation>
    </message>
    <message>
        <source>number of page copies, if applicable</source>
        <translation>頁面副本數（如適用）</translation>
    </message>
    <message>
        <source>number of page slots on the current sheet</source>
        <translation>目前紙張上的頁面位置數</translation>
    </message>
    <message>
        <source>number of vertical copies of the grid</source>
        <translation>網格垂直副本數</translation>
    </message>
    <message>
        <source>original page size</source>
        <translation>原始頁面尺寸</translation>
    </message>
    <message>
        <source>page numbers on the current sheet</source>
        <translation>目前紙張上的頁碼</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>右邊距</translation>
    </message>
    <message>
        <source>selected imposition layout</source>
        <translation>所選拼版版式</translation>
    </message>
    <message>
        <source>source file name</source>
        <translation>來源檔案名稱</translation>
    </message>
    <message>
        <source>source file path</source>
        <translation>來源檔案路徑</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>上邊距</translation>
    </message>
    <message>
        <source>total number of physical sheets</source>
        <translation>實體紙張總數</translation>
    </message>
    <message>
        <source>total number of sheets</source>
        <translation>紙張總數</translation>
    </message>
    <message>
        <source>vertical gap between greed copies</source>
        <translation>網格副本之間的垂直間距</translation>
    </message>
    <message>
        <source>vertical grid gaps</source>
        <translation>網格垂直間距</translation>
    </message>
</context>
<context>
    <name>N-Up Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自動網格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄數</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻轉規則</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>頁面旋轉 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>%1 (used in %2)</source>
        <translation>%1（用於 %2）</translation>
    </message>
    <message>
        <source>- %1 is %2</source>
        <translation>- %1 為 %2</translation>
    </message>
    <message>
        <source>All the source pages have the same size</source>
        <translation>所有來源頁面的尺寸相同</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checks if the source pages have the same trim box size</source>
        <translation>檢查來源頁面的裁切框尺寸是否相同</translation>
    </message>
    <message>
        <source>Checks that color bars and other marks are loaded well</source>
        <translation>檢查色條和其他標記是否正確載入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>仍然繼續</translation>
    </message>
    <message>
        <source>Everything is fine</source>
        <translation>一切正常</translation>
    </message>
    <message>
        <source>Following PDF(s) are declared as strict standard:</source>
        <translation>以下 PDF 宣告符合嚴格標準：</translation>
    </message>
    <message>
        <source>Folvane detected issues with the document you are trying to impose. Please read below and decide on the further steps.</source>
        <translation>Folvane 在您要拼版的文件中發現了問題。請閱讀以下內容並決定下一步操作。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Imposition validation</source>
        <translation>拼版檢查</translation>
    </message>
    <message>
        <source>Indicates whether Preprocessor had any issues processing input PDF.</source>
        <translation>指出前置處理器在處理輸入 PDF 時是否遇到問題。</translation>
    </message>
    <message>
        <source>Indicates whether source PDF contains unsupported elements (like annotations)</source>
        <translation>指出來源 PDF 是否包含不受支援的元素（例如註解）</translation>
    </message>
    <message>
        <source>Indicates whether source PDFs are of strict standards as PDF/X, PDF/A etc.</source>
        <translation>指出來源 PDF 是否符合 PDF/X、PDF/A 等嚴格標準。</translation>
    </message>
    <message>
        <source>Marks validation</source>
        <translation>標記檢查</translation>
    </message>
    <message>
        <source>No errors found in imposition layout</source>
        <translation>拼版版面中未發現錯誤</translation>
    </message>
    <message>
        <source>No extra information provided</source>
        <translation>未提供更多資訊</translation>
    </message>
    <message>
        <source>No source PDF with strict format found</source>
        <translation>未發現嚴格格式的來源 PDF</translation>
    </message>
    <message>
        <source>Output file will be saved as generic PDF.</source>
        <translation>輸出檔案將儲存為一般 PDF。</translation>
    </message>
    <message>
        <source>PDF annotations found at page(s) </source>
        <translation>以下頁面含有 PDF 註解：</translation>
    </message>
    <message>
        <source>PDF inputs with strict format</source>
        <translation>嚴格格式的輸入 PDF</translation>
    </message>
    <message>
        <source>PDF scanning is in progress.</source>
        <translation>正在掃描 PDF。</translation>
    </message>
    <message>
        <source>Page size validation</source>
        <translation>頁面尺寸檢查</translation>
    </message>
    <message>
        <source>Preflight Results</source>
        <translation>印前檢查結果</translation>
    </message>
    <message>
        <source>Preprocessing done without issues.</source>
        <translation>前置處理已完成，沒有任何問題。</translation>
    </message>
    <message>
        <source>Preprocessor</source>
        <translation>前置處理器</translation>
    </message>
    <message>
        <source>Shows whether imposition job has potential issues</source>
        <translation>顯示拼版工作是否存在潛在問題</translation>
    </message>
    <message>
        <source>Some imposed pages are out of the sheet margins</source>
        <translation>部分拼版頁面超出了紙張邊界</translation>
    </message>
    <message>
        <source>Source PDF contains no unsupported elements</source>
        <translation>來源 PDF 不包含不受支援的元素</translation>
    </message>
    <message>
        <source>These elements are not supported and will not be copied to the output file.</source>
        <translation>這些元素不受支援，不會複製到輸出檔案中。</translation>
    </message>
    <message>
        <source>These pages are proportional to page %1, but have a different trim box size: </source>
        <translation>這些頁面與第 %1 頁成比例，但裁切框尺寸不同：</translation>
    </message>
    <message>
        <source>These pages have a different trim box size compared to the page %1: </source>
        <translation>這些頁面的裁切框尺寸與第 %1 頁不同：</translation>
    </message>
    <message>
        <source>They are scaled to fit the imposition grid.</source>
        <translation>它們會縮放以符合拼版網格。</translation>
    </message>
    <message>
        <source>Unable to load images:</source>
        <translation>無法載入影像：</translation>
    </message>
    <message>
        <source>Unsupported PDF elements</source>
        <translation>不受支援的 PDF 元素</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>等</translation>
    </message>
</context>
<context>
    <name>Preprocessor</name>
    <message>
        <source>%1: &apos;%2&apos; contains invalid character &apos;%3&apos;</source>
        <translation>%1：「%2」包含無效字元「%3」</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is invalid interval token</source>
        <translation>%1：「%2」不是有效的區間</translation>
    </message>
    <message>
        <source>%1: empty rules line.</source>
        <translation>%1：規則行是空的。</translation>
    </message>
    <message>
        <source>%1: failed to parse &apos;%2&apos; as a number.</source>
        <translation>%1：無法將「%2」解析為數字。</translation>
    </message>
    <message>
        <source>%1: invalid box %2</source>
        <translation>%1：無效的頁面框 %2</translation>
    </message>
    <message>
        <source>%1: need at least two source pages in the document.</source>
        <translation>%1：文件中至少需要兩個來源頁面。</translation>
    </message>
    <message>
        <source>%1: no pages left after splitting, this is not supported.</source>
        <translation>%1：分割後沒有剩餘頁面，不支援此情況。</translation>
    </message>
    <message>
        <source>%1: no real pages added</source>
        <translation>%1：未加入任何實際頁面</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is negative, this is not supported.</source>
        <translation>%1：規則中的數字「%2」為負數，不支援此情況。</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is too big, the rules line is considered invalid.</source>
        <translation>%1：規則中的數字「%2」過大，此規則行視為無效。</translation>
    </message>
    <message>
        <source>%1: page %2 has an empty trim box and cannot be resized.</source>
        <translation>%1：第 %2 頁的裁切框是空的，無法調整大小。</translation>
    </message>
    <message>
        <source>%1: page &apos;%2&apos; in rules is out of range [1; %3].</source>
        <translation>%1：規則中的頁面「%2」超出範圍 [1; %3]。</translation>
    </message>
    <message>
        <source>%1: page number &apos;%2&apos; is out of range [1; %3].</source>
        <translation>%1：頁碼「%2」超出範圍 [1; %3]。</translation>
    </message>
    <message>
        <source>%1: page number cannot be 0.</source>
        <translation>%1：頁碼不能為 0。</translation>
    </message>
    <message>
        <source>%1: script created no pages, this is not supported.</source>
        <translation>%1：指令碼未建立任何頁面，不支援此情況。</translation>
    </message>
    <message>
        <source>%1: script failed at line %2: %3.</source>
        <translation>%1：指令碼在第 %2 行失敗：%3。</translation>
    </message>
    <message>
        <source>%1: the angle value &apos;%2&apos; of item %3 is not a multiple of 90.</source>
        <translation>%1：第 %3 項的角度值「%2」不是 90 的倍數。</translation>
    </message>
    <message>
        <source>%1: the cell at column %2 and row %3 goes outside of the crop box</source>
        <translation>%1：第 %2 欄第 %3 列的單元格超出了剪裁框</translation>
    </message>
    <message>
        <source>%1: the rules make more than 1000000 pages, this is not supported.</source>
        <translation>%1：規則產生的頁面超過 1000000 頁，不支援此情況。</translation>
    </message>
    <message>
        <source>%1: unexpected error, please contact support</source>
        <translation>%1：發生未預期的錯誤，請聯絡技術支援</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絕對</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Apply rules</source>
        <translation>套用規則</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>作品</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>出血</translation>
    </message>
    <message>
        <source>Bleed box size</source>
        <translation>出血框尺寸</translation>
    </message>
    <message>
        <source>Bleeds</source>
        <translation>出血</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>框</translation>
    </message>
    <message>
        <source>Center and Crop</source>
        <translation>置中並裁剪</translation>
    </message>
    <message>
        <source>Clone Pages</source>
        <translation>複製頁面</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄數</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Crop box size</source>
        <translation>裁剪框尺寸</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>範例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>For all pages</source>
        <translation>用於所有頁面</translation>
    </message>
    <message>
        <source>For other pages</source>
        <translation>用於其他頁面</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>群組大小</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Input size</source>
        <translation>輸入尺寸</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反向選取</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>List of pages to keep</source>
        <translation>要保留的頁面清單</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>N + 1 Pages</source>
        <translation>N + 1 頁</translation>
    </message>
    <message>
        <source>No preprocessors</source>
        <translation>無預處理器</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未選擇任何項目</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Offset inside the reference box</source>
        <translation>在參考框內偏移</translation>
    </message>
    <message>
        <source>Once, copy the rest</source>
        <translation>一次，複製其餘頁面</translation>
    </message>
    <message>
        <source>Once, drop the rest</source>
        <translation>一次，捨棄其餘頁面</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>輸出尺寸</translation>
    </message>
    <message>
        <source>Override Box</source>
        <translation>覆寫頁面框</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>頁數</translation>
    </message>
    <message>
        <source>Pages are numbered from 1, use negative page numbers to count from the end. Do not use 0.</source>
        <translation>頁碼從 1 開始，使用負數可從末尾計數。請勿使用 0。</translation>
    </message>
    <message>
        <source>Preprocessors</source>
        <translation>預處理器</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>依希望在紙張上看到的順序輸入頁碼。在頁碼後加 * 可將頁面上下顛倒，使用 X 加入空白頁。範例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>Put the numbers of pages (separated by space) that you want to keep into the &apos;Rules&apos; field.

Use negative numbers to count pages from the end.

Page intervals are defined with two dots, for example: 1..10 or 2..-2.

Ranges can go backward, for instance -1..1 reverses the document.

Use &apos;Invert&apos; to keep all the pages except the listed ones.</source>
        <translation>在「規則」欄中輸入要保留的頁碼（以空格分隔）。

使用負數可從末尾開始計頁。

頁面範圍以兩個點表示，例如：1..10 或 2..-2。

範圍可以倒序，例如 -1..1 會將文件倒轉。

勾選「反向選取」可保留除所列頁面以外的所有頁面。</translation>
    </message>
    <message>
        <source>Reference Box</source>
        <translation>參考框</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>相對</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Reorder Pages</source>
        <translation>重新排序頁面</translation>
    </message>
    <message>
        <source>Resize Pages</source>
        <translation>調整頁面大小</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rotate Pages</source>
        <translation>旋轉頁面</translation>
    </message>
    <message>
        <source>Rotate pages</source>
        <translation>旋轉頁面</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>旋轉角度</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>規則</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Scale Pages</source>
        <translation>縮放頁面</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Set &apos;Rules&apos; to &apos;10 20 30&apos; to have 10 copies of the first page, 20 copies of the second and 30 copies of third.</source>
        <translation>將「規則」設為「10 20 30」，即可得到第一頁的 10 份副本、第二頁的 20 份和第三頁的 30 份。</translation>
    </message>
    <message>
        <source>Setup Bleeds</source>
        <translation>設定出血</translation>
    </message>
    <message>
        <source>Shuffle Pages</source>
        <translation>重排頁面</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>重排編輯器</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>重排規則</translation>
    </message>
    <message>
        <source>Slice Pages</source>
        <translation>切割頁面</translation>
    </message>
    <message>
        <source>Split Pages</source>
        <translation>拆分頁面</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Trim box size</source>
        <translation>裁切框尺寸</translation>
    </message>
    <message>
        <source>Use page</source>
        <translation>使用頁面</translation>
    </message>
    <message>
        <source>Use same offset for all sides</source>
        <translation>所有邊使用相同偏移</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>X</source>
        <comment>Slicing gap</comment>
        <translation>X</translation>
    </message>
    <message>
        <source>X</source>
        <comment>Slicing offset</comment>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>Slicing gap</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>Slicing offset</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>invalid box name: %1</source>
        <translation>無效的頁面框名稱：%1</translation>
    </message>
    <message>
        <source>invalid box parameter: need 4 numbers</source>
        <translation>無效的頁面框參數：需要 4 個數字</translation>
    </message>
    <message>
        <source>invalid content of box &apos;%1&apos;: need to have 4 numbers</source>
        <translation>頁面框「%1」的內容無效：必須包含 4 個數字</translation>
    </message>
    <message>
        <source>invalid page size (%1, %2): both dimensions must be positive</source>
        <translation>無效的頁面尺寸 (%1, %2)：寬度與高度都必須為正數</translation>
    </message>
    <message>
        <source>need a page object or null</source>
        <translation>需要頁面物件或 null</translation>
    </message>
    <message>
        <source>need a valid box name</source>
        <translation>需要有效的頁面框名稱</translation>
    </message>
    <message>
        <source>page</source>
        <comment>Shuffle</comment>
        <translation>頁</translation>
    </message>
    <message>
        <source>pages</source>
        <comment>Shuffle</comment>
        <translation>頁</translation>
    </message>
    <message>
        <source>the page cannot be scaled to (%1, %2)</source>
        <translation>頁面無法縮放至 (%1, %2)</translation>
    </message>
    <message>
        <source>too many pages: at most 1000000 are supported</source>
        <translation>頁面過多：最多支援 1000000 頁</translation>
    </message>
    <message>
        <source>unexpected error, please contact support</source>
        <translation>發生未預期的錯誤，請聯絡技術支援</translation>
    </message>
</context>
<context>
    <name>Preprocessors</name>
    <message>
        <source>Cell Size</source>
        <translation>儲存格尺寸</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Initial Offset</source>
        <translation>初始偏移</translation>
    </message>
    <message>
        <source>Slicing Grid</source>
        <translation>切片網格</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Absolute path to the folder for imposed files</source>
        <translation>存放拼版檔案的資料夾的絕對路徑</translation>
    </message>
    <message>
        <source>Absolute path to the presets folder</source>
        <translation>預設集資料夾的絕對路徑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Folvane Settings</source>
        <translation>Folvane 設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Including beta versions</source>
        <translation>包括測試版</translation>
    </message>
    <message>
        <source>Notify about updates</source>
        <translation>有更新時通知</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Output file prefix</source>
        <translation>輸出檔案前綴</translation>
    </message>
    <message>
        <source>Output file suffix</source>
        <translation>輸出檔案後綴</translation>
    </message>
    <message>
        <source>Output folder for imposed files</source>
        <translation>拼版檔案的輸出資料夾</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Presets folder path</source>
        <translation>預設集資料夾路徑</translation>
    </message>
    <message>
        <source>Run preflight on imposition</source>
        <translation>拼版時執行印前檢查</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Show developer options (requires restart)</source>
        <translation>顯示開發人員選項（需要重新啟動）</translation>
    </message>
    <message>
        <source>Specify the folder path here that you want to use for all the imposed files. Leave empty to use the last used folder instead.</source>
        <translation>在此指定用於所有拼版檔案的資料夾路徑。留空則使用上次使用的資料夾。</translation>
    </message>
    <message>
        <source>Startup preset</source>
        <translation>啟動時的預設集</translation>
    </message>
    <message>
        <source>Units of measurement</source>
        <translation>度量單位</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Use absolute path or keep empty to use the default folder. Requires restart.</source>
        <translation>使用絕對路徑，或留空以使用預設資料夾。需要重新啟動。</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>前綴</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>後綴</translation>
    </message>
</context>
<context>
    <name>Sheet Panel</name>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>90° CCW</source>
        <translation>逆時針 90°</translation>
    </message>
    <message>
        <source>90° CW</source>
        <translation>順時針 90°</translation>
    </message>
    <message>
        <source>Add trim box around pages</source>
        <translation>在頁面周圍新增裁切框</translation>
    </message>
    <message>
        <source>Backside offset (H)</source>
        <translation>背面偏移（水平）</translation>
    </message>
    <message>
        <source>Backside offset (V)</source>
        <translation>背面偏移（垂直）</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>下邊距</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Content rotation</source>
        <translation>內容旋轉</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Enable duplex printing</source>
        <translation>啟用雙面列印</translation>
    </message>
    <message>
        <source>Flip backside</source>
        <translation>翻轉背面</translation>
    </message>
    <message>
        <source>Fronts first</source>
        <translation>正面優先</translation>
    </message>
    <message>
        <source>Fronts first, backs reversed</source>
        <translation>正面優先，背面倒序</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Horizontal content alignment</source>
        <translation>內容水平對齊</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>左邊距</translation>
    </message>
    <message>
        <source>Minimal sheet</source>
        <translation>最小紙張</translation>
    </message>
    <message>
        <source>Output Parameters</source>
        <translation>輸出參數</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>倒序</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>右邊距</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>Sheets order</source>
        <translation>紙張順序</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Switch orientation</source>
        <translation>切換方向</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>上邊距</translation>
    </message>
    <message>
        <source>Vertical content alignment</source>
        <translation>內容垂直對齊</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
</context>
<context>
    <name>Shuffle Editor</name>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Edit front and back sides</source>
        <translation>編輯正面和背面</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>Shuffle Editor</source>
        <translation>重排編輯器</translation>
    </message>
</context>
<context>
    <name>Shuffle Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自動網格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄數</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>範例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>分組大小</translation>
    </message>
    <message>
        <source>Keep fronts and backs together</source>
        <translation>正反面放在一起</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>依希望在紙張上顯示的順序輸入頁碼。在頁碼後加 * 可將頁面倒轉，使用 X 新增空白頁。範例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>頁面旋轉 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>重排編輯器</translation>
    </message>
    <message>
        <source>Shuffle layout is deprecated and will be removed in the future updates. Consider using Shuffle preprocessor instead, as you get more options this way.</source>
        <translation>重排版式已停用，將在日後的更新中移除。請改用重排前置處理器，它提供更多選項。</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>重排規則</translation>
    </message>
    <message>
        <source>This puts even pages at the back of the odd ones in duplex mode. Does nothing in non-duplex mode.</source>
        <translation>在雙面模式下將偶數頁放在奇數頁的背面。非雙面模式下無效。</translation>
    </message>
    <message>
        <source>page</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>頁</translation>
    </message>
</context>
<context>
    <name>Step and Repeat Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自動網格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄數</translation>
    </message>
    <message>
        <source>Enable duplex printing to separate fronts and backs</source>
        <translation>啟用雙面列印以分開正面與背面</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻轉規則</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>份數</translation>
    </message>
    <message>
        <source>Override number of copies</source>
        <translation>指定份數</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>頁面旋轉 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>份</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>份</translation>
    </message>
</context>
<context>
    <name>Translation Editor</name>
    <message>
        <source>Are you sure you want to delete the translation? This cannot be undone!</source>
        <translation>確定要刪除此翻譯嗎？此操作無法復原！</translation>
    </message>
    <message>
        <source>Can&apos;t clone &quot;%1&quot;: no such translation found!</source>
        <translation>無法複製「%1」：找不到該翻譯！</translation>
    </message>
    <message>
        <source>Can&apos;t delete embedded translation</source>
        <translation>無法刪除內建翻譯</translation>
    </message>
    <message>
        <source>Can&apos;t get the path of embedded translation</source>
        <translation>無法取得內建翻譯的路徑</translation>
    </message>
    <message>
        <source>Can&apos;t merge into embedded translation</source>
        <translation>無法合併至內建翻譯</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>無法將「%1」重新命名為「%2」</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: it is an embedded translation</source>
        <translation>無法重新命名「%1」：這是內建翻譯</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: no such translation found!</source>
        <translation>無法重新命名「%1」：找不到該翻譯！</translation>
    </message>
    <message>
        <source>Can&apos;t save embedded translation, please report this to support.</source>
        <translation>無法儲存內建翻譯，請將此問題回報給技術支援。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Clone Translation</source>
        <translation>複製翻譯</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>複製...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Deleting translation &quot;%1&quot;</source>
        <translation>正在刪除翻譯「%1」</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Enter the cloned translation name and click &quot;Clone&quot;</source>
        <translation>輸入複製翻譯的名稱，然後按一下「複製」</translation>
    </message>
    <message>
        <source>Enter the new translation name and click &quot;Rename&quot;</source>
        <translation>輸入新的翻譯名稱，然後按一下「重新命名」</translation>
    </message>
    <message>
        <source>Error cloning translation</source>
        <translation>複製翻譯時發生錯誤</translation>
    </message>
    <message>
        <source>Error deleting translation</source>
        <translation>刪除翻譯時發生錯誤</translation>
    </message>
    <message>
        <source>Error merging translation</source>
        <translation>合併翻譯時發生錯誤</translation>
    </message>
    <message>
        <source>Error renaming translation</source>
        <translation>重新命名翻譯時發生錯誤</translation>
    </message>
    <message>
        <source>Error revealing translation</source>
        <translation>顯示翻譯時發生錯誤</translation>
    </message>
    <message>
        <source>Error saving translation</source>
        <translation>儲存翻譯時發生錯誤</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>檔案管理員</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Hide translated</source>
        <translation>隱藏已翻譯</translation>
    </message>
    <message>
        <source>Load Translation File</source>
        <translation>載入翻譯檔案</translation>
    </message>
    <message>
        <source>Merge...</source>
        <translation>合併...</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; is already used, try choosing a different one.</source>
        <translation>名稱「%1」已被使用，請改用其他名稱。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename Translation</source>
        <translation>重新命名翻譯</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重新命名...</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在%1中顯示</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>The translation is not ready to be merged, please report this to support.</source>
        <translation>該翻譯尚未準備好合併，請將此問題回報給技術支援。</translation>
    </message>
    <message>
        <source>The translation is not ready to be saved, please report this to support.</source>
        <translation>該翻譯尚未準備好儲存，請將此問題回報給技術支援。</translation>
    </message>
    <message>
        <source>The translation name can&apos;t be empty</source>
        <translation>翻譯名稱不可為空白</translation>
    </message>
    <message>
        <source>This is an embedded translation and it cannot be edited. However, you can clone it and change the clone instead.

Give the new translation a name and click &quot;Clone&quot; to start.</source>
        <translation>這是內建的翻譯，無法編輯。不過您可以複製它，然後修改複本。

請為新翻譯命名，然後按一下「複製」開始。</translation>
    </message>
    <message>
        <source>This translation is valid</source>
        <translation>此翻譯有效</translation>
    </message>
    <message>
        <source>Translalation Files</source>
        <translation>翻譯檔案</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Unable to delete translation at &quot;%1&quot;</source>
        <translation>無法刪除位於「%1」的翻譯</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>內建</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Document loading</source>
        <translation>載入文件</translation>
    </message>
    <message>
        <source>New element</source>
        <translation>新增元素</translation>
    </message>
    <message>
        <source>Replace element</source>
        <translation>取代元素</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>in</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>points</source>
        <translation>點</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>點</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 現已推出</translation>
    </message>
    <message>
        <source>%1 failed to check for updates.
Try again later or see logs for more information.</source>
        <translation>%1 檢查更新失敗。
請稍後再試，或查看記錄以了解詳細資訊。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>Error Checking Updates</source>
        <translation>檢查更新時發生錯誤</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please wait while we check for a newer version</source>
        <translation>正在檢查是否有新版本，請稍候</translation>
    </message>
    <message>
        <source>Update Found</source>
        <translation>發現更新</translation>
    </message>
    <message>
        <source>Would you like to see details of this version?</source>
        <translation>是否檢視此版本的詳細資訊？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>You Are Up To Date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>You&apos;re using the latest version of %1</source>
        <translation>您使用的是最新版本的 %1</translation>
    </message>
    <message>
        <source>Your version is %1</source>
        <translation>您的版本為 %1</translation>
    </message>
</context>
<context>
    <name>Welcome Page</name>
    <message>
        <source>Drop PDF file here</source>
        <translation>將 PDF 檔案拖放到此處</translation>
    </message>
    <message>
        <source>Need Acrobat Plugin?</source>
        <translation>需要 Acrobat 外掛程式？</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>沒有最近的檔案</translation>
    </message>
    <message>
        <source>You can also select from the list below or &lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;browse&lt;/a&gt;</source>
        <translation>也可以從下面的清單中選擇，或&lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;瀏覽&lt;/a&gt;</translation>
    </message>
</context>
</TS>
