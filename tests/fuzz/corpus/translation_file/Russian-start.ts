<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>About</name>
    <message>
        <source>%1 (beta)</source>
        <translation>%1 (бета)</translation>
    </message>
    <message>
        <source>About Folvane</source>
        <translation>О программе Folvane</translation>
    </message>
    <message>
        <source>Imposition has never been so simple!</source>
        <translation>Спуск полос ещё никогда не был таким простым!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>&apos;%1&apos; does not answer.
Batch processing cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not used: %2
Batch processing cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another batch is already running</source>
        <translation>Уже выполняется другой пакет</translation>
    </message>
    <message>
        <source>Batch Imposition</source>
        <translation>Пакетный спуск полос</translation>
    </message>
    <message>
        <source>Can&apos;t make a folder for the output beside the target file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t process files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Drag and drop source PDF files here.</source>
        <translation>Перетащите сюда исходные PDF-файлы.</translation>
    </message>
    <message>
        <source>ERROR MOVING THE OUTPUT OF THE FAILED IMPOSITION ASIDE: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting batch processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>файловом менеджере</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Imposition Log</source>
        <translation>Журнал спуска полос</translation>
    </message>
    <message>
        <source>Invalid output name template &apos;%1&apos;, it must be empty or contain &apos;{name}&apos; placeholder.
Batch processing cancelled.</source>
        <translation>Недопустимый шаблон имени результата &apos;%1&apos;: он должен быть пустым или содержать подстановку &apos;{name}&apos;.
Пакетная обработка отменена.</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Имя результата</translation>
    </message>
    <message>
        <source>Output folder is not selected.

Select the output folder, so the software knows where to put the imposed files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Preset file can&apos;t be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file does not exist</source>
        <translation>Файл пресета не существует</translation>
    </message>
    <message>
        <source>Preset file is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file: %1</source>
        <translation>Файл пресета: %1</translation>
    </message>
    <message>
        <source>Preset is not selected.

You need a preset to batch-process the files. Create one if you don&apos;t have them, then select it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Удалить выбранное</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Files</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>Source file can&apos;t be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file changed during the imposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file does not exist</source>
        <translation>Исходный файл не существует</translation>
    </message>
    <message>
        <source>Source file is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file list is empty. Nothing to process.
Batch processing cancelled.</source>
        <translation>Список исходных файлов пуст. Обрабатывать нечего.
Пакетная обработка отменена.</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Исходный файл: %1</translation>
    </message>
    <message>
        <source>Start Processing</source>
        <translation>Начать обработку</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Target file already exists and is protected from writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file can&apos;t be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file is missing, empty or cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file is not configured</source>
        <translation>Файл результата не задан</translation>
    </message>
    <message>
        <source>Target file is the same as the source file</source>
        <translation>Файл результата совпадает с исходным файлом</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Файл результата: %1</translation>
    </message>
    <message>
        <source>The folder of the output was moved or replaced during the imposition: the output is not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job was stopped while its files did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output could not take the target file&apos;s place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output of the failed imposition was moved aside to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output took the target file&apos;s place, but its folder could not be flushed to the disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create output directory &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>Не удаётся создать папку результатов &apos;%1&apos;.
Пакетная обработка отменена.</translation>
    </message>
    <message>
        <source>Unable to find preset at &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>Не удаётся найти пресет по пути &apos;%1&apos;.
Пакетная обработка отменена.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ВНИМАНИЕ!</translation>
    </message>
</context>
</TS>
