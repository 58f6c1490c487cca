<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>About</name>
    <message>
        <source>%1 (beta)</source>
        <translation>%1（测试版）</translation>
    </message>
    <message>
        <source>About Folvane</source>
        <translation>关于 Folvane</translation>
    </message>
    <message>
        <source>Imposition has never been so simple!</source>
        <translation>拼版从未如此简单！</translation>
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
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer.
Batch processing cancelled.</source>
        <translation>“%1”没有响应。
批处理已取消。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not used: %2
Batch processing cancelled.</source>
        <translation>未使用“%1”：%2
批处理已取消。</translation>
    </message>
    <message>
        <source>Another batch is already running</source>
        <translation>另一个批处理正在运行</translation>
    </message>
    <message>
        <source>Batch Imposition</source>
        <translation>批处理拼版</translation>
    </message>
    <message>
        <source>Can&apos;t make a folder for the output beside the target file: %1</source>
        <translation>无法在目标文件旁创建输出文件夹：%1</translation>
    </message>
    <message>
        <source>Can&apos;t process files</source>
        <translation>无法处理文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Drag and drop source PDF files here.</source>
        <translation>将源 PDF 文件拖放到此处。</translation>
    </message>
    <message>
        <source>ERROR MOVING THE OUTPUT OF THE FAILED IMPOSITION ASIDE: %1</source>
        <translation>移开失败拼版的输出时出错：%1</translation>
    </message>
    <message>
        <source>Error reading imposition process</source>
        <translation>读取拼版进程时出错</translation>
    </message>
    <message>
        <source>Error starting batch processing</source>
        <translation>启动批处理时出错</translation>
    </message>
    <message>
        <source>Error writing imposition process</source>
        <translation>写入拼版进程时出错</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Imposition Log</source>
        <translation>拼版日志</translation>
    </message>
    <message>
        <source>Imposition process could not enter the folder of its output</source>
        <translation>拼版进程无法进入其输出文件夹</translation>
    </message>
    <message>
        <source>Imposition process could not keep its source, its preset or its outcome open</source>
        <translation>拼版进程无法保持其源文件、预设或结果通道处于打开状态</translation>
    </message>
    <message>
        <source>Imposition process crashed</source>
        <translation>拼版进程崩溃</translation>
    </message>
    <message>
        <source>Imposition process ended without telling its outcome</source>
        <translation>拼版进程结束时未告知其结果</translation>
    </message>
    <message>
        <source>Imposition process failed to start</source>
        <translation>拼版进程启动失败</translation>
    </message>
    <message>
        <source>Imposition process failed without giving its reason</source>
        <translation>拼版进程失败，但未给出原因</translation>
    </message>
    <message>
        <source>Imposition process timed out</source>
        <translation>拼版进程超时</translation>
    </message>
    <message>
        <source>Imposition process timed out: it ran longer than %1 and was ended</source>
        <translation>拼版进程超时：运行超过 %1，已被终止</translation>
    </message>
    <message>
        <source>Imposition process told it was done but ended with exit code %1</source>
        <translation>拼版进程报告已完成，但以退出代码 %1 结束</translation>
    </message>
    <message>
        <source>Imposition process was stopped</source>
        <translation>拼版进程已停止</translation>
    </message>
    <message>
        <source>Invalid output name template &apos;%1&apos;, it must be empty or contain &apos;{name}&apos; placeholder.
Batch processing cancelled.</source>
        <translation>输出名称模板“%1”无效，它必须为空或包含“{name}”占位符。
批处理已取消。</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>输出名称</translation>
    </message>
    <message>
        <source>Output folder is not selected.

Select the output folder, so the software knows where to put the imposed files.</source>
        <translation>未选择输出文件夹。

请选择输出文件夹，以便程序知道将拼版后的文件存放在何处。</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Preset file can&apos;t be read: %1</source>
        <translation>无法读取预设文件：%1</translation>
    </message>
    <message>
        <source>Preset file does not exist</source>
        <translation>预设文件不存在</translation>
    </message>
    <message>
        <source>Preset file is not a regular file</source>
        <translation>预设文件不是普通文件</translation>
    </message>
    <message>
        <source>Preset file: %1</source>
        <translation>预设文件：%1</translation>
    </message>
    <message>
        <source>Preset is not selected.

You need a preset to batch-process the files. Create one if you don&apos;t have them, then select it here.</source>
        <translation>未选择预设。

批处理文件需要一个预设。如果还没有预设，请先创建一个，然后在此处选择。</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>移除所选</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在%1中显示</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Source Files</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Source file can&apos;t be read: %1</source>
        <translation>无法读取源文件：%1</translation>
    </message>
    <message>
        <source>Source file changed during the imposition</source>
        <translation>源文件在拼版期间发生了变化</translation>
    </message>
    <message>
        <source>Source file does not exist</source>
        <translation>源文件不存在</translation>
    </message>
    <message>
        <source>Source file is not a regular file</source>
        <translation>源文件不是普通文件</translation>
    </message>
    <message>
        <source>Source file list is empty. Nothing to process.
Batch processing cancelled.</source>
        <translation>源文件列表为空，没有可处理的内容。
批处理已取消。</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>源文件：%1</translation>
    </message>
    <message>
        <source>Start Processing</source>
        <translation>开始处理</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Target file already exists and is protected from writing</source>
        <translation>目标文件已存在且受写保护</translation>
    </message>
    <message>
        <source>Target file can&apos;t be written: %1</source>
        <translation>无法写入目标文件：%1</translation>
    </message>
    <message>
        <source>Target file is missing, empty or cannot be opened</source>
        <translation>目标文件缺失、为空或无法打开</translation>
    </message>
    <message>
        <source>Target file is not configured</source>
        <translation>未配置目标文件</translation>
    </message>
    <message>
        <source>Target file is the same as the source file</source>
        <translation>目标文件与源文件相同</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>目标文件：%1</translation>
    </message>
    <message>
        <source>The folder of the output was moved or replaced during the imposition: the output is not used</source>
        <translation>输出所在的文件夹在拼版期间被移动或替换：不使用该输出</translation>
    </message>
    <message>
        <source>The job was stopped while its files did not answer</source>
        <translation>作业在其文件无响应时被停止</translation>
    </message>
    <message>
        <source>The output could not take the target file&apos;s place: %1</source>
        <translation>输出无法替换目标文件：%1</translation>
    </message>
    <message>
        <source>The output of the failed imposition was moved aside to: %1</source>
        <translation>失败拼版的输出已移至：%1</translation>
    </message>
    <message>
        <source>The output took the target file&apos;s place, but its folder could not be flushed to the disk: %1</source>
        <translation>输出已替换目标文件，但其文件夹无法写入磁盘：%1</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job does not answer; it was ended, and the job with it</source>
        <translation>运行该作业的程序辅助进程没有响应；它已被终止，作业也随之终止</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did</source>
        <translation>运行该作业的程序辅助进程在作业完成前已结束</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did; the job runs once more</source>
        <translation>运行该作业的程序辅助进程在作业完成前已结束；该作业将再运行一次</translation>
    </message>
    <message>
        <source>Unable to create output directory &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>无法创建输出文件夹“%1”。
批处理已取消。</translation>
    </message>
    <message>
        <source>Unable to find preset at &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>在“%1”找不到预设。
批处理已取消。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>the source was damaged and repaired; check the output</source>
        <translation>源文件已损坏并已修复；请检查输出</translation>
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
        <translation>添加额外页面</translation>
    </message>
    <message>
        <source>Booklet type</source>
        <translation>小册子类型</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Collating marks moved to the Marks panel</source>
        <translation>配页标记已移至“标记”面板</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Fold signature in parts</source>
        <translation>分部分折叠书帖</translation>
    </message>
    <message>
        <source>Folding</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Move fillers to the middle</source>
        <translation>将填充页移到中间</translation>
    </message>
    <message>
        <source>Page Creep</source>
        <translation>页面爬移</translation>
    </message>
    <message>
        <source>Part size</source>
        <translation>部分大小</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>Scale (move inner edge)</source>
        <translation>缩放（移动内边缘）</translation>
    </message>
    <message>
        <source>Scale (move outer edge)</source>
        <translation>缩放（移动外边缘）</translation>
    </message>
    <message>
        <source>Sheetwise</source>
        <translation>正反版</translation>
    </message>
    <message>
        <source>Shift (move both edges)</source>
        <translation>平移（移动两侧边缘）</translation>
    </message>
    <message>
        <source>Shift inner pages</source>
        <translation>内侧页面偏移</translation>
    </message>
    <message>
        <source>Shift outer pages</source>
        <translation>外侧页面偏移</translation>
    </message>
    <message>
        <source>Signature size</source>
        <translation>书帖大小</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>书帖</translation>
    </message>
    <message>
        <source>Work &amp; Tumble</source>
        <translation>滚翻版</translation>
    </message>
    <message>
        <source>Work &amp; Turn</source>
        <translation>左右翻版</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>张</translation>
    </message>
    <message>
        <source>sheets</source>
        <translation>张</translation>
    </message>
</context>
<context>
    <name>Creep Calculator Popup</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>内侧</translation>
    </message>
    <message>
        <source>Inner creep</source>
        <translation>内侧爬移</translation>
    </message>
    <message>
        <source>Most shifted pages</source>
        <translation>偏移最大的页面</translation>
    </message>
    <message>
        <source>Number of pages in signature</source>
        <translation>书帖页数</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>外侧</translation>
    </message>
    <message>
        <source>Outer creep</source>
        <translation>外侧爬移</translation>
    </message>
    <message>
        <source>Page Creep Calculator</source>
        <translation>页面爬移计算器</translation>
    </message>
    <message>
        <source>Paper thickness</source>
        <translation>纸张厚度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Total creep</source>
        <translation>总爬移量</translation>
    </message>
</context>
<context>
    <name>Cut Stack Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自动网格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Deep, Down, Right</source>
        <translation>纵深、向下、向右</translation>
    </message>
    <message>
        <source>Deep, Right, Down</source>
        <translation>纵深、向右、向下</translation>
    </message>
    <message>
        <source>Down to up</source>
        <translation>从下到上</translation>
    </message>
    <message>
        <source>Down, Deep, Right</source>
        <translation>向下、纵深、向右</translation>
    </message>
    <message>
        <source>Down, Right, Deep</source>
        <translation>向下、向右、纵深</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻转规则</translation>
    </message>
    <message>
        <source>Pages flow</source>
        <translation>页面顺序</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>Right, Deep, Down</source>
        <translation>向右、纵深、向下</translation>
    </message>
    <message>
        <source>Right, Down, Deep</source>
        <translation>向右、向下、纵深</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>页面旋转 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
</context>
<context>
    <name>Dutch Cut Layout</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Align Last</source>
        <translation>对齐最后一个</translation>
    </message>
    <message>
        <source>Align extra block</source>
        <translation>额外区块对齐</translation>
    </message>
    <message>
        <source>Automatic grid</source>
        <translation>自动网格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Cut stack mode</source>
        <translation>裁切堆叠模式</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>均匀</translation>
    </message>
    <message>
        <source>Extra block flipping rules</source>
        <translation>额外区块翻转规则</translation>
    </message>
    <message>
        <source>Extra columns</source>
        <translation>额外列数</translation>
    </message>
    <message>
        <source>Extra rows</source>
        <translation>额外行数</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>远端</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻转规则</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近端</translation>
    </message>
    <message>
        <source>Page copies</source>
        <translation>页面副本</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>页面旋转 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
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
        <translation>%1：某个作业的文件没有响应；响应后该文件夹的作业将继续</translation>
    </message>
    <message>
        <source>%1: the program&apos;s helper process does not answer; monitoring resumes when it does</source>
        <translation>%1：程序辅助进程没有响应；响应后将恢复监视</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be listed now; monitoring resumes when it can</source>
        <translation>%1：暂时无法列出源文件夹“%2”；可以列出时将恢复监视</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be read (%3); monitoring resumes when it can</source>
        <translation>%1：无法读取源文件夹“%2”（%3）；可以读取时将恢复监视</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; does not answer; monitoring resumes when it does</source>
        <translation>%1：源文件夹“%2”没有响应；响应后将恢复监视</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; is missing; monitoring resumes when it is back</source>
        <translation>%1：源文件夹“%2”不存在；恢复后将继续监视</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation>“%1”没有响应</translation>
    </message>
    <message>
        <source>- new target: %1</source>
        <translation>- 新目标：%1</translation>
    </message>
    <message>
        <source>- original target: %1</source>
        <translation>- 原目标：%1</translation>
    </message>
    <message>
        <source>Another file took the source&apos;s name meanwhile; the file the name held before is kept as %1</source>
        <translation>期间另一个文件占用了源文件的名称；原先使用该名称的文件已保留为 %1</translation>
    </message>
    <message>
        <source>Can&apos;t find a free target name</source>
        <translation>找不到可用的目标文件名</translation>
    </message>
    <message>
        <source>Changing target file name to avoid overwriting:</source>
        <translation>为避免覆盖，正在更改目标文件名：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Create Hot Folder</source>
        <translation>创建热文件夹</translation>
    </message>
    <message>
        <source>Delay before processing, sec</source>
        <translation>处理前延迟（秒）</translation>
    </message>
    <message>
        <source>Delete files in the source folder after processing</source>
        <translation>处理后删除源文件夹中的文件</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>ERROR REMOVING THE SOURCE FILE!</source>
        <translation>删除源文件时出错！</translation>
    </message>
    <message>
        <source>Enable this hot folder</source>
        <translation>启用此热文件夹</translation>
    </message>
    <message>
        <source>Error in &apos;%1&apos;: %2</source>
        <translation>“%1”中出错：%2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Hot Folder %1</source>
        <translation>热文件夹 %1</translation>
    </message>
    <message>
        <source>Hot Folders</source>
        <translation>热文件夹</translation>
    </message>
    <message>
        <source>Hot Folders Error</source>
        <translation>热文件夹错误</translation>
    </message>
    <message>
        <source>Hot folder name</source>
        <translation>热文件夹名称</translation>
    </message>
    <message>
        <source>Imposition log</source>
        <translation>拼版日志</translation>
    </message>
    <message>
        <source>Look for local presets in files like source.pdf.fvPreset</source>
        <translation>在 source.pdf.fvPreset 之类的文件中查找本地预设</translation>
    </message>
    <message>
        <source>Monitor Folders</source>
        <translation>开始监视</translation>
    </message>
    <message>
        <source>Monitoring hot folders...
Put a PDF file to a hot folder to begin</source>
        <translation>正在监视热文件夹...
将 PDF 文件放入热文件夹即可开始</translation>
    </message>
    <message>
        <source>No hot folder is enabled, nothing to monitor</source>
        <translation>没有启用任何热文件夹，无需监视</translation>
    </message>
    <message>
        <source>No hot folders defined, nothing to monitor</source>
        <translation>未定义热文件夹，无需监视</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>打开源文件夹</translation>
    </message>
    <message>
        <source>Open Target Folder</source>
        <translation>打开目标文件夹</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Output name template</source>
        <translation>输出名称模板</translation>
    </message>
    <message>
        <source>Overwrite existing files in the output folder</source>
        <translation>覆盖输出文件夹中的现有文件</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Remove Hot Folder</source>
        <translation>移除热文件夹</translation>
    </message>
    <message>
        <source>Right click here to add a hot folder</source>
        <translation>在此处右键单击以添加热文件夹</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT HAS TAKEN ITS NAME SINCE IT WAS OPENED</source>
        <translation>未删除源文件：打开后其名称已被另一个文件或其另一个版本占用</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT IS GONE FROM ITS FOLDER</source>
        <translation>未删除源文件：它已不在其文件夹中</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED</source>
        <translation>未删除源文件：它曾损坏并已修复</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS SOMEONE STILL HAS IT OPEN FOR WRITING</source>
        <translation>未删除源文件：仍有人以写入方式打开它</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED</source>
        <translation>由于拼版失败，源文件未被删除</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>选择源文件夹</translation>
    </message>
    <message>
        <source>Skip existing files in the source folder</source>
        <translation>跳过源文件夹中已有的文件</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Source file is incomplete: it stopped changing before it was a whole PDF</source>
        <translation>源文件不完整：在成为完整的 PDF 之前就停止了变化</translation>
    </message>
    <message>
        <source>Source file mask</source>
        <translation>源文件掩码</translation>
    </message>
    <message>
        <source>Source file removed as per the hot folder settings</source>
        <translation>已按热文件夹设置删除源文件</translation>
    </message>
    <message>
        <source>Source file was properly imposed</source>
        <translation>源文件已成功拼版</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>源文件夹</translation>
    </message>
    <message>
        <source>Source folder mask is a regular expression</source>
        <translation>源文件夹掩码是正则表达式</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The hot-folder list was not saved: %1</source>
        <translation>未保存热文件夹列表：%1</translation>
    </message>
    <message>
        <source>The source file is kept as %1</source>
        <translation>源文件已保留为 %1</translation>
    </message>
    <message>
        <source>Waiting for the end of the PDF: the source file may still be written; it last changed at %1</source>
        <translation>正在等待 PDF 写完：源文件可能仍在写入；最后一次更改于 %1</translation>
    </message>
    <message>
        <source>its unreadable file %1 could not be kept as %2: %3</source>
        <translation>其无法读取的文件 %1 无法保留为 %2：%3</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>输出文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; is not used: %2</source>
        <translation>未使用输出文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not found</source>
        <translation>找不到预设“%1”</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not used: %2</source>
        <translation>未使用预设“%1”：%2</translation>
    </message>
    <message>
        <source>preset is not selected</source>
        <translation>未选择预设</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; does not exist</source>
        <translation>源文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not a folder</source>
        <translation>源“%1”不是文件夹</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not used: %2</source>
        <translation>未使用源文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>source folder is empty</source>
        <translation>未指定源文件夹</translation>
    </message>
    <message>
        <source>unable to create output folder &apos;%1&apos;</source>
        <translation>无法创建输出文件夹“%1”</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>&lt;p&gt;Folvane is about to install Acrobat plugin.&lt;/p&gt;&lt;br/&gt;&lt;p&gt;You may be prompted to give administrative privileges to Folvane to perform this operation. Please do so as otherwise the plugin will not be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Folvane 即将安装 Acrobat 插件。&lt;/p&gt;&lt;br/&gt;&lt;p&gt;系统可能会提示您为 Folvane 授予管理员权限。请授予，否则将无法安装插件。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please quit Folvane, run Acrobat, open a PDF file and click &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt; in the main menu to start Folvane from Acrobat.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请退出 Folvane，运行 Acrobat，打开一个 PDF 文件，然后在主菜单中单击 &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt;，即可从 Acrobat 启动 Folvane。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Acrobat plugin installer</source>
        <translation>Acrobat 插件安装程序</translation>
    </message>
    <message>
        <source>Authorization error</source>
        <translation>授权错误</translation>
    </message>
    <message>
        <source>Before we start</source>
        <translation>开始之前</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Error code is %1, please report this to developers</source>
        <translation>错误代码为 %1，请将此问题报告给开发人员</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>In order to be used from Acrobat, Folvane needs to install itself as a plugin there. Once done, you can access Folvane directly from the Acrobat menu.</source>
        <translation>要在 Acrobat 中使用，Folvane 需要作为插件安装到其中。完成后，即可直接从 Acrobat 菜单访问 Folvane。</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>No Adobe Acrobat installations found. Please make sure you have Acrobat installed and associated with PDF files.</source>
        <translation>未找到 Adobe Acrobat 安装。请确认已安装 Acrobat 并已将其与 PDF 文件关联。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please allow Folvane to make changes to your system, so it can install the plugins.</source>
        <translation>请允许 Folvane 更改您的系统，以便安装插件。</translation>
    </message>
    <message>
        <source>Please contact the developers.</source>
        <translation>请联系开发人员。</translation>
    </message>
    <message>
        <source>Please make sure that no Acrobat is running and you have enough privileges to perform the operation.</source>
        <translation>请确保 Acrobat 没有运行，并且您有足够的权限执行此操作。</translation>
    </message>
    <message>
        <source>Plugins installation updated</source>
        <translation>插件安装已更新</translation>
    </message>
    <message>
        <source>Problems with accessing installation configuration file. Make sure you allowed Folvane full access to your computer when prompted.</source>
        <translation>访问安装配置文件时出现问题。请确认在系统提示时已允许 Folvane 完全访问您的电脑。</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>退出 Folvane</translation>
    </message>
    <message>
        <source>Select the Acrobat(s) you want to use below and click &lt;b&gt;Update Installation&lt;/b&gt; to continue. Make sure that no Acrobats are running during the installation as this will affect the process.</source>
        <translation>请在下方选择要使用的 Acrobat，然后单击&lt;b&gt;更新安装&lt;/b&gt;继续。安装期间请确保没有运行任何 Acrobat，否则会影响安装过程。</translation>
    </message>
    <message>
        <source>Some of the installation operations failed</source>
        <translation>部分安装操作失败</translation>
    </message>
    <message>
        <source>Unable to install extensions.</source>
        <translation>无法安装扩展。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Update Installation</source>
        <translation>更新安装</translation>
    </message>
</context>
<context>
    <name>Layout Panel</name>
    <message>
        <source>Booklet</source>
        <translation>小册子</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Cut Stack</source>
        <translation>裁切堆叠</translation>
    </message>
    <message>
        <source>Dutch Cut</source>
        <translation>荷兰式裁切</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Horizontal gap</source>
        <translation>水平间距</translation>
    </message>
    <message>
        <source>Horizontal gaps</source>
        <translation>水平间距</translation>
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
        <translation>参数</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>重排</translation>
    </message>
    <message>
        <source>Step &amp; Repeat</source>
        <translation>步进重复</translation>
    </message>
    <message>
        <source>Type gaps here</source>
        <translation>在此输入间距</translation>
    </message>
    <message>
        <source>Vertical gap</source>
        <translation>垂直间距</translation>
    </message>
    <message>
        <source>Vertical gaps</source>
        <translation>垂直间距</translation>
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
        <translation>未安装文件管理器；文件位于 %1</translation>
    </message>
    <message>
        <source>No file manager is installed; the folder is %1</source>
        <translation>未安装文件管理器；文件夹位于 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在文件管理器中显示</translation>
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
        <translation>关于...</translation>
    </message>
    <message>
        <source>Batch Processing...</source>
        <translation>批处理...</translation>
    </message>
    <message>
        <source>Bull Eyes</source>
        <translation>靶心标记</translation>
    </message>
    <message>
        <source>Check For Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Close PDF</source>
        <translation>关闭 PDF</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>色条</translation>
    </message>
    <message>
        <source>Community Translations</source>
        <translation>社区翻译</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Custom Marks</source>
        <translation>自定义标记</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit Translations...</source>
        <translation>编辑翻译...</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>导出预设...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folvane Presets</source>
        <translation>Folvane 预设</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>生成 PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Hot Folders...</source>
        <translation>热文件夹...</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>导入预设...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>没有最近的文件</translation>
    </message>
    <message>
        <source>No user translations</source>
        <translation>没有用户翻译</translation>
    </message>
    <message>
        <source>Open PDF...</source>
        <translation>打开 PDF...</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>打开最近的文件</translation>
    </message>
    <message>
        <source>Open System Folder</source>
        <translation>打开系统文件夹</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Preflight</source>
        <translation>印前检查</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>预设...</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>退出 Folvane</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Save PDF Document</source>
        <translation>保存 PDF 文档</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Show Page Frames</source>
        <translation>显示页面边框</translation>
    </message>
    <message>
        <source>Show Page Numbers</source>
        <translation>显示页码</translation>
    </message>
    <message>
        <source>Show Page Previews</source>
        <translation>显示页面预览</translation>
    </message>
    <message>
        <source>Show Page Tops</source>
        <translation>显示页面顶端</translation>
    </message>
    <message>
        <source>Star Targets</source>
        <translation>星标</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Useful Folders</source>
        <translation>常用文件夹</translation>
    </message>
    <message>
        <source>User Translations</source>
        <translation>用户翻译</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>&apos;%1&apos; is the open source document and cannot be replaced.</source>
        <translation>“%1”是已打开的源文档，无法替换。</translation>
    </message>
    <message>
        <source>A fatal error has occurred, please report it to
%1 with attached log files.
We have opened system folder with logs for you.
%2
%3
Sorry for the inconvenience.</source>
        <translation>发生严重错误，请将其报告至
%1，并附上日志文件。
我们已为您打开存放日志的系统文件夹。
%2
%3
给您带来不便，敬请谅解。</translation>
    </message>
    <message>
        <source>A preset name cannot be empty</source>
        <translation>预设名称不能为空</translation>
    </message>
    <message>
        <source>A preset name cannot be only dots</source>
        <translation>预设名称不能只由句点组成</translation>
    </message>
    <message>
        <source>A preset name cannot begin with a dot: its file would be hidden</source>
        <translation>预设名称不能以句点开头：否则其文件会被隐藏</translation>
    </message>
    <message>
        <source>A preset name cannot hold &quot;/&quot; or a null character: no file name can</source>
        <translation>预设名称不能包含“/”或空字符：任何文件名都不能包含它们</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>应用预设</translation>
    </message>
    <message>
        <source>Are you sure you want to delete preset &apos;%1&apos;?

This cannot be undone.</source>
        <translation>确定要删除预设“%1”吗？

此操作无法撤销。</translation>
    </message>
    <message>
        <source>Are you sure you want to update preset &apos;%1&apos; with the current layout?</source>
        <translation>确定要用当前版式更新预设“%1”吗？</translation>
    </message>
    <message>
        <source>Can&apos;t find preset file</source>
        <translation>找不到预设文件</translation>
    </message>
    <message>
        <source>Can&apos;t parse xml file with sheet presets</source>
        <translation>无法解析纸张预设 XML 文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change sheet size</source>
        <translation>更改纸张尺寸</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Create new preset with the current layout</source>
        <translation>用当前版式新建预设</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete selected preset</source>
        <translation>删除所选预设</translation>
    </message>
    <message>
        <source>Deleting Preset</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Display one page in row</source>
        <translation>每行显示一页</translation>
    </message>
    <message>
        <source>Display two pages in row</source>
        <translation>每行显示两页</translation>
    </message>
    <message>
        <source>Error deleting preset</source>
        <translation>删除预设时出错</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>错误描述：</translation>
    </message>
    <message>
        <source>Error exporting to file &apos;%1&apos;</source>
        <translation>导出到文件“%1”时出错</translation>
    </message>
    <message>
        <source>Error loading file &apos;%1&apos;, 
%2</source>
        <translation>加载文件“%1”时出错，
%2</translation>
    </message>
    <message>
        <source>Error making the test package in &apos;%1&apos;</source>
        <translation>在“%1”中创建测试包时出错</translation>
    </message>
    <message>
        <source>Error renaming preset</source>
        <translation>重命名预设时出错</translation>
    </message>
    <message>
        <source>Error saving preset</source>
        <translation>保存预设时出错</translation>
    </message>
    <message>
        <source>Exporting PDF</source>
        <translation>正在导出 PDF</translation>
    </message>
    <message>
        <source>Failed to make user-editable sheets presets file: %1</source>
        <translation>无法创建可由用户编辑的纸张预设文件：%1</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <source>Folvane is busy with %1</source>
        <translation>Folvane 正忙于：%1</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>生成 PDF</translation>
    </message>
    <message>
        <source>Generating imposed document</source>
        <translation>正在生成拼版文档</translation>
    </message>
    <message>
        <source>Imposition Presets</source>
        <translation>拼版预设</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>载入预设</translation>
    </message>
    <message>
        <source>Open PDF Document</source>
        <translation>打开 PDF 文档</translation>
    </message>
    <message>
        <source>PDF Documents</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>PDF generation failed</source>
        <translation>PDF 生成失败</translation>
    </message>
    <message>
        <source>Please restart Folvane to activate the new language</source>
        <translation>请重新启动 Folvane 以启用新语言</translation>
    </message>
    <message>
        <source>Please wait for the task to complete or cancel it before quiting the application</source>
        <translation>请等待任务完成或将其取消，然后再退出应用程序</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reset Layout</source>
        <translation>重置版式</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在%1中显示</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>纸张 %1</translation>
    </message>
    <message>
        <source>Some settings of preset &apos;%1&apos; could not be read and were reset to their defaults.</source>
        <translation>预设“%1”的部分设置无法读取，已恢复为默认值。</translation>
    </message>
    <message>
        <source>Switch sheet orientation</source>
        <translation>切换纸张方向</translation>
    </message>
    <message>
        <source>Target preset already exists</source>
        <translation>目标预设已存在</translation>
    </message>
    <message>
        <source>The export was cancelled: nothing was written.</source>
        <translation>导出已取消：未写入任何内容。</translation>
    </message>
    <message>
        <source>The source file &apos;%1&apos; changed on disk since it was opened; reopen it.</source>
        <translation>源文件“%1”在打开后已在磁盘上被更改；请重新打开它。</translation>
    </message>
    <message>
        <source>This preset uses negative trim box offsets which are no longer supported.

The offsets were reset to zero.

Check the &apos;Override Boxes&apos; section of the &apos;Source&apos; page.</source>
        <translation>此预设使用了负的裁切框偏移量，该功能已不再支持。

偏移量已重置为零。

请检查“源文件”页面中的“覆盖页面框”部分。</translation>
    </message>
    <message>
        <source>This preset uses old legacy &apos;Booklet&apos; layout which is not supported anymore.

Please adjust the preset with new &apos;Booklet&apos; layout and re-save it.</source>
        <translation>此预设使用了旧版“小册子”版式，该版式已不再支持。

请改用新的“小册子”版式调整此预设，然后重新保存。</translation>
    </message>
    <message>
        <source>This preset uses page scaling factor which is not supported.

Please adjust the preset and re-save it.</source>
        <translation>此预设使用了不受支持的页面缩放系数。

请调整此预设，然后重新保存。</translation>
    </message>
    <message>
        <source>This preset uses unknown or unsupported content placement mode.

Check the &apos;Content placement&apos; and &apos;Margins&apos; parameters on the &apos;Sheet&apos; page.</source>
        <translation>此预设使用了未知或不受支持的内容摆放模式。

请检查“纸张”页面上的“内容摆放”和“边距”参数。</translation>
    </message>
    <message>
        <source>Unable to remove preset file</source>
        <translation>无法删除预设文件</translation>
    </message>
    <message>
        <source>Unable to rename preset</source>
        <translation>无法重命名预设</translation>
    </message>
    <message>
        <source>Unknown fatal error</source>
        <translation>未知的严重错误</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>未命名 %1</translation>
    </message>
    <message>
        <source>Update selected preset with the current layout</source>
        <translation>用当前版式更新所选预设</translation>
    </message>
    <message>
        <source>Update with current layout</source>
        <translation>用当前版式更新</translation>
    </message>
    <message>
        <source>Updating Preset</source>
        <translation>更新预设</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom to actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Zoom to page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>no presets</source>
        <translation>没有预设</translation>
    </message>
    <message>
        <source>page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>页</translation>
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
        <translation>{cols}x{rows} 网格副本</translation>
    </message>
    <message>
        <source>{cols}x{rows} pages grid</source>
        <translation>{cols}x{rows} 页面网格</translation>
    </message>
    <message>
        <source>{cols}x{rows} spreads grid</source>
        <translation>{cols}x{rows} 跨页网格</translation>
    </message>
    <message>
        <source>{cols}x{rows}+{ecols}x{erows} pages grid</source>
        <translation>{cols}x{rows}+{ecols}x{erows} 页面网格</translation>
    </message>
</context>
<context>
    <name>Marks Panel</name>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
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
        <translation>角标记</translation>
    </message>
    <message>
        <source>Backs Only</source>
        <translation>仅背面</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Booklet-specific</source>
        <translation>小册子专用</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Location</comment>
        <translation>底部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Page side</comment>
        <translation>下边</translation>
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
        <translation>靶心标记</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK + Spot</source>
        <translation>CMYK + 专色</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Centered horizontal</source>
        <comment>Location</comment>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Centered vertical</source>
        <comment>Location</comment>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Collating Marks</source>
        <translation>配页标记</translation>
    </message>
    <message>
        <source>Collating marks require booklet layout with signatures enabled.</source>
        <translation>配页标记需要启用书帖的小册子版式。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color Bar (Auto)</source>
        <translation>色条（自动）</translation>
    </message>
    <message>
        <source>Color Bar (PDF)</source>
        <translation>色条（PDF）</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>色条</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>角</translation>
    </message>
    <message>
        <source>Crop &amp;&amp; Fold</source>
        <translation>裁切与折页</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>裁切标记</translation>
    </message>
    <message>
        <source>Custom Mark</source>
        <translation>自定义标记</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Enable duplex printing to use the feature</source>
        <translation>启用双面打印以使用此功能</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>远端</translation>
    </message>
    <message>
        <source>File {filename}, imposed on {date} {time}</source>
        <translation>文件 {filename}，拼版于 {date} {time}</translation>
    </message>
    <message>
        <source>Flip on backs in duplex mode</source>
        <translation>双面模式下在背面翻转</translation>
    </message>
    <message>
        <source>Flip upside down</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Folding Marks</source>
        <translation>折页标记</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Fronts Only</source>
        <translation>仅正面</translation>
    </message>
    <message>
        <source>Gap Crop Marks</source>
        <translation>间隙裁切标记</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>水平偏移</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Location</comment>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Page side</comment>
        <translation>左边</translation>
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
        <translation>长度</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Multiple pages mark</source>
        <translation>多页标记</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近端</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>无标记</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未选择任何内容</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Open bull eyes folder</source>
        <translation>打开靶心标记文件夹</translation>
    </message>
    <message>
        <source>Open color bars folder</source>
        <translation>打开色条文件夹</translation>
    </message>
    <message>
        <source>Open custom marks folder</source>
        <translation>打开自定义标记文件夹</translation>
    </message>
    <message>
        <source>Open star targets folder</source>
        <translation>打开星标文件夹</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Outside marks only</source>
        <translation>仅外部标记</translation>
    </message>
    <message>
        <source>Perforation Marks</source>
        <translation>齿孔线标记</translation>
    </message>
    <message>
        <source>Place under pages</source>
        <translation>置于页面下方</translation>
    </message>
    <message>
        <source>Plate Names</source>
        <translation>印版名称</translation>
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
        <translation>打印于</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>套准色</translation>
    </message>
    <message>
        <source>Registration</source>
        <comment>Marks Menu</comment>
        <translation>套准</translation>
    </message>
    <message>
        <source>Relative to content</source>
        <translation>相对于内容</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Location</comment>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Page side</comment>
        <translation>右边</translation>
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
        <translation>缩放</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>显示编号</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Skip empty pages</source>
        <translation>跳过空白页</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>专色</translation>
    </message>
    <message>
        <source>Star Target</source>
        <translation>星形靶标</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Location</comment>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Page side</comment>
        <translation>上边</translation>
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
        <translation>裁切线</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Type interval(s) here</source>
        <translation>在此输入间隔</translation>
    </message>
    <message>
        <source>Type text here</source>
        <translation>在此输入文本</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Use dashed lines</source>
        <translation>使用虚线</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>垂直偏移</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>下边距</translation>
    </message>
    <message>
        <source>current date (long format)</source>
        <translation>当前日期（长格式）</translation>
    </message>
    <message>
        <source>current date (short format)</source>
        <translation>当前日期（短格式）</translation>
    </message>
    <message>
        <source>current physical sheet number</source>
        <translation>当前物理纸张编号</translation>
    </message>
    <message>
        <source>current sheet number</source>
        <translation>当前纸张编号</translation>
    </message>
    <message>
        <source>current time</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>current units of measurement</source>
        <translation>当前度量单位</translation>
    </message>
    <message>
        <source>horizontal gap between grid copies</source>
        <translation>网格副本之间的水平间距</translation>
    </message>
    <message>
        <source>horizontal grid gaps</source>
        <translation>网格水平间距</translation>
    </message>
    <message>
        <source>imposed page dimensions</source>
        <translation>拼版页面尺寸</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>左边距</translation>
    </message>
    <message>
        <source>list of the document spot colors</source>
        <translation>文档专色列表</translation>
    </message>
    <message>
        <source>number of grid columns</source>
        <translation>网格列数</translation>
    </message>
    <message>
        <source>number of grid rows</source>
        <translation>网格行数</translation>
    </message>
    <message>
        <source>number of horizontal copies of the grid</source>
        <translation>网格水平副本数</translation>
    </message>
    <message>
        <source>number of non-empty pages on the current sheet</source>
        <translation>当前纸张上的非空页数</translation>
    </message>
    <message>
        <source>number of page copies, if applicable</source>
        <translation>页面副本数（如适用）</translation>
    </message>
    <message>
        <source>number of page slots on the current sheet</source>
        <translation>当前纸张上的页面位置数</translation>
    </message>
    <message>
        <source>number of vertical copies of the grid</source>
        <translation>网格垂直副本数</translation>
    </message>
    <message>
        <source>original page size</source>
        <translation>原始页面尺寸</translation>
    </message>
    <message>
        <source>page numbers on the current sheet</source>
        <translation>当前纸张上的页码</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>右边距</translation>
    </message>
    <message>
        <source>selected imposition layout</source>
        <translation>所选拼版版式</translation>
    </message>
    <message>
        <source>source file name</source>
        <translation>源文件名</translation>
    </message>
    <message>
        <source>source file path</source>
        <translation>源文件路径</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>上边距</translation>
    </message>
    <message>
        <source>total number of physical sheets</source>
        <translation>物理纸张总数</translation>
    </message>
    <message>
        <source>total number of sheets</source>
        <translation>纸张总数</translation>
    </message>
    <message>
        <source>vertical gap between greed copies</source>
        <translation>网格副本之间的垂直间距</translation>
    </message>
    <message>
        <source>vertical grid gaps</source>
        <translation>网格垂直间距</translation>
    </message>
</context>
<context>
    <name>N-Up Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自动网格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻转规则</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>页面旋转 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>%1 (used in %2)</source>
        <translation>%1（用于 %2）</translation>
    </message>
    <message>
        <source>- %1 is %2</source>
        <translation>- %1 为 %2</translation>
    </message>
    <message>
        <source>All the source pages have the same size</source>
        <translation>所有源页面的尺寸相同</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checks if the source pages have the same trim box size</source>
        <translation>检查源页面的裁切框尺寸是否相同</translation>
    </message>
    <message>
        <source>Checks that color bars and other marks are loaded well</source>
        <translation>检查色条和其他标记是否正确加载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <source>Everything is fine</source>
        <translation>一切正常</translation>
    </message>
    <message>
        <source>Following PDF(s) are declared as strict standard:</source>
        <translation>以下 PDF 声明符合严格标准：</translation>
    </message>
    <message>
        <source>Folvane detected issues with the document you are trying to impose. Please read below and decide on the further steps.</source>
        <translation>Folvane 在您要拼版的文档中发现了问题。请阅读以下内容并决定下一步操作。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Imposition validation</source>
        <translation>拼版检查</translation>
    </message>
    <message>
        <source>Indicates whether Preprocessor had any issues processing input PDF.</source>
        <translation>指示预处理器在处理输入 PDF 时是否遇到问题。</translation>
    </message>
    <message>
        <source>Indicates whether source PDF contains unsupported elements (like annotations)</source>
        <translation>指示源 PDF 是否包含不受支持的元素（例如注释）</translation>
    </message>
    <message>
        <source>Indicates whether source PDFs are of strict standards as PDF/X, PDF/A etc.</source>
        <translation>指示源 PDF 是否符合 PDF/X、PDF/A 等严格标准。</translation>
    </message>
    <message>
        <source>Marks validation</source>
        <translation>标记检查</translation>
    </message>
    <message>
        <source>No errors found in imposition layout</source>
        <translation>拼版版式中未发现错误</translation>
    </message>
    <message>
        <source>No extra information provided</source>
        <translation>未提供更多信息</translation>
    </message>
    <message>
        <source>No source PDF with strict format found</source>
        <translation>未发现严格格式的源 PDF</translation>
    </message>
    <message>
        <source>Output file will be saved as generic PDF.</source>
        <translation>输出文件将保存为通用 PDF。</translation>
    </message>
    <message>
        <source>PDF annotations found at page(s) </source>
        <translation>以下页面含有 PDF 注释：</translation>
    </message>
    <message>
        <source>PDF inputs with strict format</source>
        <translation>严格格式的输入 PDF</translation>
    </message>
    <message>
        <source>PDF scanning is in progress.</source>
        <translation>正在扫描 PDF。</translation>
    </message>
    <message>
        <source>Page size validation</source>
        <translation>页面尺寸检查</translation>
    </message>
    <message>
        <source>Preflight Results</source>
        <translation>印前检查结果</translation>
    </message>
    <message>
        <source>Preprocessing done without issues.</source>
        <translation>预处理已完成，没有任何问题。</translation>
    </message>
    <message>
        <source>Preprocessor</source>
        <translation>预处理器</translation>
    </message>
    <message>
        <source>Shows whether imposition job has potential issues</source>
        <translation>显示拼版作业是否存在潜在问题</translation>
    </message>
    <message>
        <source>Some imposed pages are out of the sheet margins</source>
        <translation>部分拼版页面超出了纸张边距</translation>
    </message>
    <message>
        <source>Source PDF contains no unsupported elements</source>
        <translation>源 PDF 不包含不受支持的元素</translation>
    </message>
    <message>
        <source>These elements are not supported and will not be copied to the output file.</source>
        <translation>这些元素不受支持，不会复制到输出文件中。</translation>
    </message>
    <message>
        <source>These pages are proportional to page %1, but have a different trim box size: </source>
        <translation>这些页面与第 %1 页成比例，但裁切框尺寸不同：</translation>
    </message>
    <message>
        <source>These pages have a different trim box size compared to the page %1: </source>
        <translation>这些页面的裁切框尺寸与第 %1 页不同：</translation>
    </message>
    <message>
        <source>They are scaled to fit the imposition grid.</source>
        <translation>它们会缩放以适合拼版网格。</translation>
    </message>
    <message>
        <source>Unable to load images:</source>
        <translation>无法加载图像：</translation>
    </message>
    <message>
        <source>Unsupported PDF elements</source>
        <translation>不受支持的 PDF 元素</translation>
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
        <translation>%1：“%2”包含无效字符“%3”</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is invalid interval token</source>
        <translation>%1：“%2”不是有效的区间</translation>
    </message>
    <message>
        <source>%1: empty rules line.</source>
        <translation>%1：规则行为空。</translation>
    </message>
    <message>
        <source>%1: failed to parse &apos;%2&apos; as a number.</source>
        <translation>%1：无法将“%2”解析为数字。</translation>
    </message>
    <message>
        <source>%1: invalid box %2</source>
        <translation>%1：无效的页面框 %2</translation>
    </message>
    <message>
        <source>%1: need at least two source pages in the document.</source>
        <translation>%1：文档中至少需要两个源页面。</translation>
    </message>
    <message>
        <source>%1: no pages left after splitting, this is not supported.</source>
        <translation>%1：拆分后没有剩余页面，不支持此情况。</translation>
    </message>
    <message>
        <source>%1: no real pages added</source>
        <translation>%1：未添加任何实际页面</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is negative, this is not supported.</source>
        <translation>%1：规则中的数字“%2”为负数，不支持此情况。</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is too big, the rules line is considered invalid.</source>
        <translation>%1：规则中的数字“%2”过大，该规则行视为无效。</translation>
    </message>
    <message>
        <source>%1: page %2 has an empty trim box and cannot be resized.</source>
        <translation>%1：第 %2 页的裁切框为空，无法调整大小。</translation>
    </message>
    <message>
        <source>%1: page &apos;%2&apos; in rules is out of range [1; %3].</source>
        <translation>%1：规则中的页面“%2”超出范围 [1; %3]。</translation>
    </message>
    <message>
        <source>%1: page number &apos;%2&apos; is out of range [1; %3].</source>
        <translation>%1：页码“%2”超出范围 [1; %3]。</translation>
    </message>
    <message>
        <source>%1: page number cannot be 0.</source>
        <translation>%1：页码不能为 0。</translation>
    </message>
    <message>
        <source>%1: script created no pages, this is not supported.</source>
        <translation>%1：脚本未创建任何页面，不支持此情况。</translation>
    </message>
    <message>
        <source>%1: script failed at line %2: %3.</source>
        <translation>%1：脚本在第 %2 行出错：%3。</translation>
    </message>
    <message>
        <source>%1: the angle value &apos;%2&apos; of item %3 is not a multiple of 90.</source>
        <translation>%1：第 %3 项的角度值“%2”不是 90 的倍数。</translation>
    </message>
    <message>
        <source>%1: the cell at column %2 and row %3 goes outside of the crop box</source>
        <translation>%1：第 %2 列第 %3 行的单元格超出了剪裁框</translation>
    </message>
    <message>
        <source>%1: the rules make more than 1000000 pages, this is not supported.</source>
        <translation>%1：规则生成的页面超过 1000000 页，不支持此情况。</translation>
    </message>
    <message>
        <source>%1: unexpected error, please contact support</source>
        <translation>%1：发生意外错误，请联系技术支持</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Apply rules</source>
        <translation>应用规则</translation>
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
        <translation>居中并裁剪</translation>
    </message>
    <message>
        <source>Clone Pages</source>
        <translation>克隆页面</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>示例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>For all pages</source>
        <translation>用于所有页面</translation>
    </message>
    <message>
        <source>For other pages</source>
        <translation>用于其他页面</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>组大小</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Input size</source>
        <translation>输入尺寸</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>List of pages to keep</source>
        <translation>要保留的页面列表</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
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
        <translation>N + 1 页</translation>
    </message>
    <message>
        <source>No preprocessors</source>
        <translation>无预处理器</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未选择任何项</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Offset inside the reference box</source>
        <translation>在参考框内偏移</translation>
    </message>
    <message>
        <source>Once, copy the rest</source>
        <translation>一次，复制其余页面</translation>
    </message>
    <message>
        <source>Once, drop the rest</source>
        <translation>一次，丢弃其余页面</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>输出尺寸</translation>
    </message>
    <message>
        <source>Override Box</source>
        <translation>覆盖页面框</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Pages are numbered from 1, use negative page numbers to count from the end. Do not use 0.</source>
        <translation>页码从 1 开始，使用负数可从末尾计数。请勿使用 0。</translation>
    </message>
    <message>
        <source>Preprocessors</source>
        <translation>预处理器</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>按希望在纸张上看到的顺序输入页码。在页码后加 * 可将页面上下颠倒，使用 X 添加空白页。示例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>Put the numbers of pages (separated by space) that you want to keep into the &apos;Rules&apos; field.

Use negative numbers to count pages from the end.

Page intervals are defined with two dots, for example: 1..10 or 2..-2.

Ranges can go backward, for instance -1..1 reverses the document.

Use &apos;Invert&apos; to keep all the pages except the listed ones.</source>
        <translation>在“规则”栏中输入要保留的页码（以空格分隔）。

使用负数可从末尾开始计页。

页面范围用两个点表示，例如：1..10 或 2..-2。

范围可以倒序，例如 -1..1 会将文档倒转。

勾选“反选”可保留除所列页面以外的所有页面。</translation>
    </message>
    <message>
        <source>Reference Box</source>
        <translation>参考框</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>相对</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reorder Pages</source>
        <translation>重新排序页面</translation>
    </message>
    <message>
        <source>Resize Pages</source>
        <translation>调整页面大小</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rotate Pages</source>
        <translation>旋转页面</translation>
    </message>
    <message>
        <source>Rotate pages</source>
        <translation>旋转页面</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>旋转角度</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Scale Pages</source>
        <translation>缩放页面</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Set &apos;Rules&apos; to &apos;10 20 30&apos; to have 10 copies of the first page, 20 copies of the second and 30 copies of third.</source>
        <translation>将“规则”设为“10 20 30”，即可得到第一页的 10 份副本、第二页的 20 份和第三页的 30 份。</translation>
    </message>
    <message>
        <source>Setup Bleeds</source>
        <translation>设置出血</translation>
    </message>
    <message>
        <source>Shuffle Pages</source>
        <translation>重排页面</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>重排编辑器</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>重排规则</translation>
    </message>
    <message>
        <source>Slice Pages</source>
        <translation>切割页面</translation>
    </message>
    <message>
        <source>Split Pages</source>
        <translation>拆分页面</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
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
        <translation>使用页面</translation>
    </message>
    <message>
        <source>Use same offset for all sides</source>
        <translation>所有边使用相同偏移</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>无效的页面框名称：%1</translation>
    </message>
    <message>
        <source>invalid box parameter: need 4 numbers</source>
        <translation>无效的页面框参数：需要 4 个数字</translation>
    </message>
    <message>
        <source>invalid content of box &apos;%1&apos;: need to have 4 numbers</source>
        <translation>页面框“%1”的内容无效：必须包含 4 个数字</translation>
    </message>
    <message>
        <source>invalid page size (%1, %2): both dimensions must be positive</source>
        <translation>无效的页面尺寸 (%1, %2)：宽度和高度都必须为正数</translation>
    </message>
    <message>
        <source>need a page object or null</source>
        <translation>需要页面对象或 null</translation>
    </message>
    <message>
        <source>need a valid box name</source>
        <translation>需要有效的页面框名称</translation>
    </message>
    <message>
        <source>page</source>
        <comment>Shuffle</comment>
        <translation>页</translation>
    </message>
    <message>
        <source>pages</source>
        <comment>Shuffle</comment>
        <translation>页</translation>
    </message>
    <message>
        <source>the page cannot be scaled to (%1, %2)</source>
        <translation>页面无法缩放至 (%1, %2)</translation>
    </message>
    <message>
        <source>too many pages: at most 1000000 are supported</source>
        <translation>页面过多：最多支持 1000000 页</translation>
    </message>
    <message>
        <source>unexpected error, please contact support</source>
        <translation>发生意外错误，请联系技术支持</translation>
    </message>
</context>
<context>
    <name>Preprocessors</name>
    <message>
        <source>Cell Size</source>
        <translation>单元格尺寸</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Initial Offset</source>
        <translation>初始偏移</translation>
    </message>
    <message>
        <source>Slicing Grid</source>
        <translation>切片网格</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Absolute path to the folder for imposed files</source>
        <translation>存放拼版文件的文件夹的绝对路径</translation>
    </message>
    <message>
        <source>Absolute path to the presets folder</source>
        <translation>预设文件夹的绝对路径</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Folvane Settings</source>
        <translation>Folvane 设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Including beta versions</source>
        <translation>包括测试版</translation>
    </message>
    <message>
        <source>Notify about updates</source>
        <translation>有更新时通知</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Output file prefix</source>
        <translation>输出文件前缀</translation>
    </message>
    <message>
        <source>Output file suffix</source>
        <translation>输出文件后缀</translation>
    </message>
    <message>
        <source>Output folder for imposed files</source>
        <translation>拼版文件的输出文件夹</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets folder path</source>
        <translation>预设文件夹路径</translation>
    </message>
    <message>
        <source>Run preflight on imposition</source>
        <translation>拼版时运行印前检查</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Show developer options (requires restart)</source>
        <translation>显示开发者选项（需要重新启动）</translation>
    </message>
    <message>
        <source>Specify the folder path here that you want to use for all the imposed files. Leave empty to use the last used folder instead.</source>
        <translation>在此指定用于所有拼版文件的文件夹路径。留空则使用上次使用的文件夹。</translation>
    </message>
    <message>
        <source>Startup preset</source>
        <translation>启动预设</translation>
    </message>
    <message>
        <source>Units of measurement</source>
        <translation>度量单位</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Use absolute path or keep empty to use the default folder. Requires restart.</source>
        <translation>使用绝对路径，或留空以使用默认文件夹。需要重新启动。</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>后缀</translation>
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
        <translation>逆时针 90°</translation>
    </message>
    <message>
        <source>90° CW</source>
        <translation>顺时针 90°</translation>
    </message>
    <message>
        <source>Add trim box around pages</source>
        <translation>在页面周围添加裁切框</translation>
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
        <translation>下边距</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Content rotation</source>
        <translation>内容旋转</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Enable duplex printing</source>
        <translation>启用双面打印</translation>
    </message>
    <message>
        <source>Flip backside</source>
        <translation>翻转背面</translation>
    </message>
    <message>
        <source>Fronts first</source>
        <translation>正面优先</translation>
    </message>
    <message>
        <source>Fronts first, backs reversed</source>
        <translation>正面优先，背面倒序</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Horizontal content alignment</source>
        <translation>内容水平对齐</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>左边距</translation>
    </message>
    <message>
        <source>Minimal sheet</source>
        <translation>最小纸张</translation>
    </message>
    <message>
        <source>Output Parameters</source>
        <translation>输出参数</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>倒序</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>右边距</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Sheets order</source>
        <translation>纸张顺序</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Switch orientation</source>
        <translation>切换方向</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>上边距</translation>
    </message>
    <message>
        <source>Vertical content alignment</source>
        <translation>内容垂直对齐</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>编辑正面和背面</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Shuffle Editor</source>
        <translation>重排编辑器</translation>
    </message>
</context>
<context>
    <name>Shuffle Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自动网格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>示例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>分组大小</translation>
    </message>
    <message>
        <source>Keep fronts and backs together</source>
        <translation>正反面放在一起</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>按希望在纸张上显示的顺序输入页码。在页码后加 * 可将页面倒转，使用 X 添加空白页。示例：4* 3* 1 2</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>页面旋转 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>重排编辑器</translation>
    </message>
    <message>
        <source>Shuffle layout is deprecated and will be removed in the future updates. Consider using Shuffle preprocessor instead, as you get more options this way.</source>
        <translation>重排版式已弃用，将在以后的更新中移除。请改用重排预处理器，它提供更多选项。</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>重排规则</translation>
    </message>
    <message>
        <source>This puts even pages at the back of the odd ones in duplex mode. Does nothing in non-duplex mode.</source>
        <translation>在双面模式下将偶数页放在奇数页的背面。非双面模式下无效。</translation>
    </message>
    <message>
        <source>page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>页</translation>
    </message>
</context>
<context>
    <name>Step and Repeat Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>自动网格</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Enable duplex printing to separate fronts and backs</source>
        <translation>启用双面打印以分开正面和背面</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>翻转规则</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>Override number of copies</source>
        <translation>指定份数</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>页面旋转 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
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
        <translation>确定要删除此翻译吗？此操作无法撤消！</translation>
    </message>
    <message>
        <source>Can&apos;t clone &quot;%1&quot;: no such translation found!</source>
        <translation>无法克隆“%1”：找不到该翻译！</translation>
    </message>
    <message>
        <source>Can&apos;t delete embedded translation</source>
        <translation>无法删除内置翻译</translation>
    </message>
    <message>
        <source>Can&apos;t get the path of embedded translation</source>
        <translation>无法获取内置翻译的路径</translation>
    </message>
    <message>
        <source>Can&apos;t merge into embedded translation</source>
        <translation>无法合并到内置翻译</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>无法将“%1”重命名为“%2”</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: it is an embedded translation</source>
        <translation>无法重命名“%1”：这是内置翻译</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: no such translation found!</source>
        <translation>无法重命名“%1”：找不到该翻译！</translation>
    </message>
    <message>
        <source>Can&apos;t save embedded translation, please report this to support.</source>
        <translation>无法保存内置翻译，请将此问题报告给技术支持。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Clone Translation</source>
        <translation>复制翻译</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>复制...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deleting translation &quot;%1&quot;</source>
        <translation>正在删除翻译“%1”</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Enter the cloned translation name and click &quot;Clone&quot;</source>
        <translation>输入复制翻译的名称，然后单击“复制”</translation>
    </message>
    <message>
        <source>Enter the new translation name and click &quot;Rename&quot;</source>
        <translation>输入新的翻译名称，然后单击“重命名”</translation>
    </message>
    <message>
        <source>Error cloning translation</source>
        <translation>复制翻译时出错</translation>
    </message>
    <message>
        <source>Error deleting translation</source>
        <translation>删除翻译时出错</translation>
    </message>
    <message>
        <source>Error merging translation</source>
        <translation>合并翻译时出错</translation>
    </message>
    <message>
        <source>Error renaming translation</source>
        <translation>重命名翻译时出错</translation>
    </message>
    <message>
        <source>Error revealing translation</source>
        <translation>显示翻译时出错</translation>
    </message>
    <message>
        <source>Error saving translation</source>
        <translation>保存翻译时出错</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Hide translated</source>
        <translation>隐藏已翻译</translation>
    </message>
    <message>
        <source>Load Translation File</source>
        <translation>加载翻译文件</translation>
    </message>
    <message>
        <source>Merge...</source>
        <translation>合并...</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; is already used, try choosing a different one.</source>
        <translation>名称“%1”已被使用，请换一个名称。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename Translation</source>
        <translation>重命名翻译</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在%1中显示</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>The translation is not ready to be merged, please report this to support.</source>
        <translation>该翻译尚未准备好合并，请将此问题报告给技术支持。</translation>
    </message>
    <message>
        <source>The translation is not ready to be saved, please report this to support.</source>
        <translation>该翻译尚未准备好保存，请将此问题报告给技术支持。</translation>
    </message>
    <message>
        <source>The translation name can&apos;t be empty</source>
        <translation>翻译名称不能为空</translation>
    </message>
    <message>
        <source>This is an embedded translation and it cannot be edited. However, you can clone it and change the clone instead.

Give the new translation a name and click &quot;Clone&quot; to start.</source>
        <translation>这是内置的翻译，无法编辑。不过您可以复制它，然后修改副本。

请为新翻译命名，然后单击“复制”开始。</translation>
    </message>
    <message>
        <source>This translation is valid</source>
        <translation>此翻译有效</translation>
    </message>
    <message>
        <source>Translalation Files</source>
        <translation>翻译文件</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Unable to delete translation at &quot;%1&quot;</source>
        <translation>无法删除位于“%1”的翻译</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>内置</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Document loading</source>
        <translation>载入文档</translation>
    </message>
    <message>
        <source>New element</source>
        <translation>新建元素</translation>
    </message>
    <message>
        <source>Replace element</source>
        <translation>替换元素</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>in</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>点</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 现已推出</translation>
    </message>
    <message>
        <source>%1 failed to check for updates.
Try again later or see logs for more information.</source>
        <translation>%1 检查更新失败。
请稍后重试，或查看日志了解详细信息。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>Error Checking Updates</source>
        <translation>检查更新时出错</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please wait while we check for a newer version</source>
        <translation>正在检查是否有新版本，请稍候</translation>
    </message>
    <message>
        <source>Update Found</source>
        <translation>发现更新</translation>
    </message>
    <message>
        <source>Would you like to see details of this version?</source>
        <translation>是否查看此版本的详细信息？</translation>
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
        <translation>您的版本为 %1</translation>
    </message>
</context>
<context>
    <name>Welcome Page</name>
    <message>
        <source>Drop PDF file here</source>
        <translation>将 PDF 文件拖放到此处</translation>
    </message>
    <message>
        <source>Need Acrobat Plugin?</source>
        <translation>需要 Acrobat 插件？</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>没有最近的文件</translation>
    </message>
    <message>
        <source>You can also select from the list below or &lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;browse&lt;/a&gt;</source>
        <translation>也可以从下面的列表中选择，或&lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;浏览&lt;/a&gt;</translation>
    </message>
</context>
</TS>
