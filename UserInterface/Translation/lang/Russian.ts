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
        <source>%1 minutes</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer.
Batch processing cancelled.</source>
        <translation>&apos;%1&apos; не отвечает.
Пакетная обработка отменена.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not used: %2
Batch processing cancelled.</source>
        <translation>&apos;%1&apos; не используется: %2
Пакетная обработка отменена.</translation>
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
        <translation>Не удаётся создать папку для результата рядом с целевым файлом: %1</translation>
    </message>
    <message>
        <source>Can&apos;t process files</source>
        <translation>Не удаётся обработать файлы</translation>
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
        <translation>ОШИБКА ПРИ ПЕРЕНОСЕ РЕЗУЛЬТАТА НЕУДАВШЕГОСЯ СПУСКА ПОЛОС: %1</translation>
    </message>
    <message>
        <source>Error reading imposition process</source>
        <translation>Ошибка чтения из процесса спуска полос</translation>
    </message>
    <message>
        <source>Error starting batch processing</source>
        <translation>Ошибка запуска пакетной обработки</translation>
    </message>
    <message>
        <source>Error writing imposition process</source>
        <translation>Ошибка записи в процесс спуска полос</translation>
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
        <source>Imposition process could not enter the folder of its output</source>
        <translation>Процесс спуска полос не смог перейти в папку своего результата</translation>
    </message>
    <message>
        <source>Imposition process could not keep its source, its preset or its outcome open</source>
        <translation>Процессу спуска полос не удалось удержать открытыми исходный файл, пресет или канал результата</translation>
    </message>
    <message>
        <source>Imposition process crashed</source>
        <translation>Процесс спуска полос аварийно завершился</translation>
    </message>
    <message>
        <source>Imposition process ended without telling its outcome</source>
        <translation>Процесс спуска полос завершился, не сообщив результат</translation>
    </message>
    <message>
        <source>Imposition process failed to start</source>
        <translation>Не удалось запустить процесс спуска полос</translation>
    </message>
    <message>
        <source>Imposition process failed without giving its reason</source>
        <translation>Процесс спуска полос завершился с ошибкой, не указав причину</translation>
    </message>
    <message>
        <source>Imposition process timed out</source>
        <translation>Истекло время ожидания процесса спуска полос</translation>
    </message>
    <message>
        <source>Imposition process timed out: it ran longer than %1 and was ended</source>
        <translation>Истекло время процесса спуска полос: он работал дольше %1 и был завершён</translation>
    </message>
    <message>
        <source>Imposition process told it was done but ended with exit code %1</source>
        <translation>Процесс спуска полос сообщил о завершении, но вышел с кодом %1</translation>
    </message>
    <message>
        <source>Imposition process was stopped</source>
        <translation>Процесс спуска полос остановлен</translation>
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
        <translation>Папка результатов не выбрана.

Выберите папку результатов, чтобы программа знала, куда сохранять файлы после спуска полос.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>Preset file can&apos;t be read: %1</source>
        <translation>Не удаётся прочитать файл пресета: %1</translation>
    </message>
    <message>
        <source>Preset file does not exist</source>
        <translation>Файл пресета не существует</translation>
    </message>
    <message>
        <source>Preset file is not a regular file</source>
        <translation>Файл пресета не является обычным файлом</translation>
    </message>
    <message>
        <source>Preset file: %1</source>
        <translation>Файл пресета: %1</translation>
    </message>
    <message>
        <source>Preset is not selected.

You need a preset to batch-process the files. Create one if you don&apos;t have them, then select it here.</source>
        <translation>Пресет не выбран.

Для пакетной обработки файлов нужен пресет. Создайте его, если пресетов ещё нет, и выберите здесь.</translation>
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
        <translation>Выберите папку результатов</translation>
    </message>
    <message>
        <source>Source Files</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>Source file can&apos;t be read: %1</source>
        <translation>Не удаётся прочитать исходный файл: %1</translation>
    </message>
    <message>
        <source>Source file changed during the imposition</source>
        <translation>Исходный файл изменился во время спуска полос</translation>
    </message>
    <message>
        <source>Source file does not exist</source>
        <translation>Исходный файл не существует</translation>
    </message>
    <message>
        <source>Source file is not a regular file</source>
        <translation>Исходный файл не является обычным файлом</translation>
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
        <translation>Целевой файл уже существует и защищён от записи</translation>
    </message>
    <message>
        <source>Target file can&apos;t be written: %1</source>
        <translation>Не удаётся записать целевой файл: %1</translation>
    </message>
    <message>
        <source>Target file is missing, empty or cannot be opened</source>
        <translation>Целевой файл отсутствует, пуст или не открывается</translation>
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
        <translation>Папку результата переместили или заменили во время спуска полос: результат не используется</translation>
    </message>
    <message>
        <source>The job was stopped while its files did not answer</source>
        <translation>Задание остановлено, пока его файлы не отвечали</translation>
    </message>
    <message>
        <source>The output could not take the target file&apos;s place: %1</source>
        <translation>Результат не удалось поставить на место целевого файла: %1</translation>
    </message>
    <message>
        <source>The output of the failed imposition was moved aside to: %1</source>
        <translation>Результат неудавшегося спуска полос перенесён в: %1</translation>
    </message>
    <message>
        <source>The output took the target file&apos;s place, but its folder could not be flushed to the disk: %1</source>
        <translation>Результат встал на место целевого файла, но его папку не удалось сбросить на диск: %1</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job does not answer; it was ended, and the job with it</source>
        <translation>Вспомогательный процесс программы, выполнявший задание, не отвечает; он завершён, а вместе с ним и задание</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did</source>
        <translation>Вспомогательный процесс программы, выполнявший задание, завершился раньше задания</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did; the job runs once more</source>
        <translation>Вспомогательный процесс программы, выполнявший задание, завершился раньше задания; задание будет выполнено ещё раз</translation>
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
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ВНИМАНИЕ!</translation>
    </message>
    <message>
        <source>the source was damaged and repaired; check the output</source>
        <translation>исходный файл был повреждён и восстановлен; проверьте результат</translation>
    </message>
</context>
<context>
    <name>Booklet Layout</name>
    <message>
        <source>16-up</source>
        <translation>16 на сторону</translation>
    </message>
    <message>
        <source>2-up</source>
        <translation>2 на сторону</translation>
    </message>
    <message>
        <source>32-up</source>
        <translation>32 на сторону</translation>
    </message>
    <message>
        <source>4-up</source>
        <translation>4 на сторону</translation>
    </message>
    <message>
        <source>8-up</source>
        <translation>8 на сторону</translation>
    </message>
    <message>
        <source>Add extra pages</source>
        <translation>Добавлять дополнительные страницы</translation>
    </message>
    <message>
        <source>Booklet type</source>
        <translation>Тип брошюры</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Collating marks moved to the Marks panel</source>
        <translation>Метки подборки перенесены на панель «Метки»</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Fold signature in parts</source>
        <translation>Фальцевать тетрадь частями</translation>
    </message>
    <message>
        <source>Folding</source>
        <translation>Фальцовка</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Move fillers to the middle</source>
        <translation>Переместить пустые страницы в середину</translation>
    </message>
    <message>
        <source>Page Creep</source>
        <translation>Компенсация сдвига страниц</translation>
    </message>
    <message>
        <source>Part size</source>
        <translation>Размер части</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>Scale (move inner edge)</source>
        <translation>Масштаб (сдвиг внутреннего края)</translation>
    </message>
    <message>
        <source>Scale (move outer edge)</source>
        <translation>Масштаб (сдвиг внешнего края)</translation>
    </message>
    <message>
        <source>Sheetwise</source>
        <translation>Оборот чужой формой</translation>
    </message>
    <message>
        <source>Shift (move both edges)</source>
        <translation>Сдвиг (оба края)</translation>
    </message>
    <message>
        <source>Shift inner pages</source>
        <translation>Сдвиг внутренних страниц</translation>
    </message>
    <message>
        <source>Shift outer pages</source>
        <translation>Сдвиг внешних страниц</translation>
    </message>
    <message>
        <source>Signature size</source>
        <translation>Размер тетради</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Тетради</translation>
    </message>
    <message>
        <source>Work &amp; Tumble</source>
        <translation>Оборот с перекатом</translation>
    </message>
    <message>
        <source>Work &amp; Turn</source>
        <translation>Оборот своей формой</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>лист</translation>
    </message>
    <message>
        <source>sheets</source>
        <translation>листов</translation>
    </message>
</context>
<context>
    <name>Creep Calculator Popup</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Внутренние</translation>
    </message>
    <message>
        <source>Inner creep</source>
        <translation>Внутренний сдвиг</translation>
    </message>
    <message>
        <source>Most shifted pages</source>
        <translation>Сильнее всего сдвигаются</translation>
    </message>
    <message>
        <source>Number of pages in signature</source>
        <translation>Страниц в тетради</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Внешние</translation>
    </message>
    <message>
        <source>Outer creep</source>
        <translation>Внешний сдвиг</translation>
    </message>
    <message>
        <source>Page Creep Calculator</source>
        <translation>Калькулятор сдвига страниц</translation>
    </message>
    <message>
        <source>Paper thickness</source>
        <translation>Толщина бумаги</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Total creep</source>
        <translation>Общий сдвиг</translation>
    </message>
</context>
<context>
    <name>Cut Stack Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Автоматическая сетка</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Deep, Down, Right</source>
        <translation>Вглубь, вниз, вправо</translation>
    </message>
    <message>
        <source>Deep, Right, Down</source>
        <translation>Вглубь, вправо, вниз</translation>
    </message>
    <message>
        <source>Down to up</source>
        <translation>Снизу вверх</translation>
    </message>
    <message>
        <source>Down, Deep, Right</source>
        <translation>Вниз, вглубь, вправо</translation>
    </message>
    <message>
        <source>Down, Right, Deep</source>
        <translation>Вниз, вправо, вглубь</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Правила поворота</translation>
    </message>
    <message>
        <source>Pages flow</source>
        <translation>Порядок страниц</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>Right, Deep, Down</source>
        <translation>Вправо, вглубь, вниз</translation>
    </message>
    <message>
        <source>Right, Down, Deep</source>
        <translation>Вправо, вниз, вглубь</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Повернуть страницы на 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
</context>
<context>
    <name>Dutch Cut Layout</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Align Last</source>
        <translation>Выровнять последний</translation>
    </message>
    <message>
        <source>Align extra block</source>
        <translation>Выравнивание доп. блока</translation>
    </message>
    <message>
        <source>Automatic grid</source>
        <translation>Автоматическая сетка</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Cut stack mode</source>
        <translation>Режим стопы под резку</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Равномерно</translation>
    </message>
    <message>
        <source>Extra block flipping rules</source>
        <translation>Правила поворота доп. блока</translation>
    </message>
    <message>
        <source>Extra columns</source>
        <translation>Доп. столбцы</translation>
    </message>
    <message>
        <source>Extra rows</source>
        <translation>Доп. строки</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Дальний край</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Правила поворота</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Ближний край</translation>
    </message>
    <message>
        <source>Page copies</source>
        <translation>Копии страниц</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Повернуть страницы на 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
</context>
<context>
    <name>Hot Folders</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: the files of a job do not answer; the folder&apos;s jobs go on when they do</source>
        <translation>%1: файлы задания не отвечают; задания папки продолжатся, когда они ответят</translation>
    </message>
    <message>
        <source>%1: the program&apos;s helper process does not answer; monitoring resumes when it does</source>
        <translation>%1: вспомогательный процесс программы не отвечает; слежение возобновится, когда он ответит</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be listed now; monitoring resumes when it can</source>
        <translation>%1: сейчас не удаётся получить список исходной папки &apos;%2&apos;; слежение возобновится, когда это станет возможно</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be read (%3); monitoring resumes when it can</source>
        <translation>%1: не удаётся прочитать исходную папку &apos;%2&apos; (%3); слежение возобновится, когда это станет возможно</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; does not answer; monitoring resumes when it does</source>
        <translation>%1: исходная папка &apos;%2&apos; не отвечает; слежение возобновится, когда она ответит</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; is missing; monitoring resumes when it is back</source>
        <translation>%1: исходная папка &apos;%2&apos; отсутствует; слежение возобновится, когда она появится</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation>&apos;%1&apos; не отвечает</translation>
    </message>
    <message>
        <source>- new target: %1</source>
        <translation>- новый файл результата: %1</translation>
    </message>
    <message>
        <source>- original target: %1</source>
        <translation>- исходное имя результата: %1</translation>
    </message>
    <message>
        <source>Another file took the source&apos;s name meanwhile; the file the name held before is kept as %1</source>
        <translation>Тем временем имя исходного файла занял другой файл; прежний файл с этим именем сохранён как %1</translation>
    </message>
    <message>
        <source>Can&apos;t find a free target name</source>
        <translation>Не удаётся подобрать свободное имя файла результата</translation>
    </message>
    <message>
        <source>Changing target file name to avoid overwriting:</source>
        <translation>Имя файла результата изменено, чтобы не перезаписать существующий:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Create Hot Folder</source>
        <translation>Создать горячую папку</translation>
    </message>
    <message>
        <source>Delay before processing, sec</source>
        <translation>Задержка перед обработкой, с</translation>
    </message>
    <message>
        <source>Delete files in the source folder after processing</source>
        <translation>Удалять файлы из исходной папки после обработки</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>ERROR REMOVING THE SOURCE FILE!</source>
        <translation>ОШИБКА УДАЛЕНИЯ ИСХОДНОГО ФАЙЛА!</translation>
    </message>
    <message>
        <source>Enable this hot folder</source>
        <translation>Включить эту горячую папку</translation>
    </message>
    <message>
        <source>Error in &apos;%1&apos;: %2</source>
        <translation>Ошибка в &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hot Folder %1</source>
        <translation>Горячая папка %1</translation>
    </message>
    <message>
        <source>Hot Folders</source>
        <translation>Горячие папки</translation>
    </message>
    <message>
        <source>Hot Folders Error</source>
        <translation>Ошибка горячих папок</translation>
    </message>
    <message>
        <source>Hot folder name</source>
        <translation>Имя горячей папки</translation>
    </message>
    <message>
        <source>Imposition log</source>
        <translation>Журнал спуска полос</translation>
    </message>
    <message>
        <source>Look for local presets in files like source.pdf.fvPreset</source>
        <translation>Искать локальные пресеты в файлах вида source.pdf.fvPreset</translation>
    </message>
    <message>
        <source>Monitor Folders</source>
        <translation>Следить за папками</translation>
    </message>
    <message>
        <source>Monitoring hot folders...
Put a PDF file to a hot folder to begin</source>
        <translation>Слежение за горячими папками...
Поместите PDF-файл в горячую папку, чтобы начать</translation>
    </message>
    <message>
        <source>No hot folder is enabled, nothing to monitor</source>
        <translation>Ни одна горячая папка не включена, отслеживать нечего</translation>
    </message>
    <message>
        <source>No hot folders defined, nothing to monitor</source>
        <translation>Горячие папки не заданы, отслеживать нечего</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>Открыть исходную папку</translation>
    </message>
    <message>
        <source>Open Target Folder</source>
        <translation>Открыть папку назначения</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>Output name template</source>
        <translation>Шаблон имени результата</translation>
    </message>
    <message>
        <source>Overwrite existing files in the output folder</source>
        <translation>Перезаписывать существующие файлы в папке вывода</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>Remove Hot Folder</source>
        <translation>Удалить горячую папку</translation>
    </message>
    <message>
        <source>Right click here to add a hot folder</source>
        <translation>Щёлкните здесь правой кнопкой, чтобы добавить горячую папку</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT HAS TAKEN ITS NAME SINCE IT WAS OPENED</source>
        <translation>ИСХОДНЫЙ ФАЙЛ НЕ УДАЛЁН: ПОСЛЕ ЕГО ОТКРЫТИЯ ЕГО ИМЯ ЗАНЯЛ ДРУГОЙ ФАЙЛ ИЛИ ДРУГАЯ ЕГО ВЕРСИЯ</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT IS GONE FROM ITS FOLDER</source>
        <translation>ИСХОДНЫЙ ФАЙЛ НЕ УДАЛЁН: ЕГО УЖЕ НЕТ В ПАПКЕ</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED</source>
        <translation>ИСХОДНЫЙ ФАЙЛ НЕ УДАЛЁН: ОН БЫЛ ПОВРЕЖДЁН И ВОССТАНОВЛЕН</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS SOMEONE STILL HAS IT OPEN FOR WRITING</source>
        <translation>ИСХОДНЫЙ ФАЙЛ НЕ УДАЛЁН: ОН ВСЁ ЕЩЁ ОТКРЫТ КЕМ-ТО ДЛЯ ЗАПИСИ</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED</source>
        <translation>ИСХОДНЫЙ ФАЙЛ НЕ УДАЛЁН, ТАК КАК СПУСК ПОЛОС НЕ УДАЛСЯ</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Выберите папку результатов</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>Выберите исходную папку</translation>
    </message>
    <message>
        <source>Skip existing files in the source folder</source>
        <translation>Пропускать файлы, уже лежащие в исходной папке</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Source file is incomplete: it stopped changing before it was a whole PDF</source>
        <translation>Исходный файл неполон: он перестал меняться, не став целым PDF</translation>
    </message>
    <message>
        <source>Source file mask</source>
        <translation>Маска исходных файлов</translation>
    </message>
    <message>
        <source>Source file removed as per the hot folder settings</source>
        <translation>Исходный файл удалён согласно настройкам горячей папки</translation>
    </message>
    <message>
        <source>Source file was properly imposed</source>
        <translation>Спуск полос исходного файла выполнен успешно</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>Source folder mask is a regular expression</source>
        <translation>Маска исходной папки — регулярное выражение</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>The hot-folder list was not saved: %1</source>
        <translation>Список горячих папок не сохранён: %1</translation>
    </message>
    <message>
        <source>The source file is kept as %1</source>
        <translation>Исходный файл сохранён как %1</translation>
    </message>
    <message>
        <source>Waiting for the end of the PDF: the source file may still be written; it last changed at %1</source>
        <translation>Ожидание конца PDF: исходный файл, возможно, ещё записывается; последнее изменение в %1</translation>
    </message>
    <message>
        <source>its unreadable file %1 could not be kept as %2: %3</source>
        <translation>его нечитаемый файл %1 не удалось сохранить как %2: %3</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>папка результатов &apos;%1&apos; не существует</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; is not used: %2</source>
        <translation>папка результатов &apos;%1&apos; не используется: %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not found</source>
        <translation>пресет &apos;%1&apos; не найден</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not used: %2</source>
        <translation>пресет &apos;%1&apos; не используется: %2</translation>
    </message>
    <message>
        <source>preset is not selected</source>
        <translation>пресет не выбран</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; does not exist</source>
        <translation>исходная папка &apos;%1&apos; не существует</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not a folder</source>
        <translation>источник &apos;%1&apos; не является папкой</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not used: %2</source>
        <translation>исходная папка &apos;%1&apos; не используется: %2</translation>
    </message>
    <message>
        <source>source folder is empty</source>
        <translation>исходная папка не задана</translation>
    </message>
    <message>
        <source>unable to create output folder &apos;%1&apos;</source>
        <translation>не удаётся создать папку результатов &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>&lt;p&gt;Folvane is about to install Acrobat plugin.&lt;/p&gt;&lt;br/&gt;&lt;p&gt;You may be prompted to give administrative privileges to Folvane to perform this operation. Please do so as otherwise the plugin will not be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Folvane сейчас установит плагин Acrobat.&lt;/p&gt;&lt;br/&gt;&lt;p&gt;Возможно, потребуется предоставить Folvane права администратора. Сделайте это, иначе плагин не будет установлен.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please quit Folvane, run Acrobat, open a PDF file and click &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt; in the main menu to start Folvane from Acrobat.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Закройте Folvane, запустите Acrobat, откройте PDF-файл и выберите &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt; в главном меню, чтобы запустить Folvane из Acrobat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Acrobat plugin installer</source>
        <translation>Установка плагина Acrobat</translation>
    </message>
    <message>
        <source>Authorization error</source>
        <translation>Ошибка авторизации</translation>
    </message>
    <message>
        <source>Before we start</source>
        <translation>Перед началом</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Error code is %1, please report this to developers</source>
        <translation>Код ошибки %1, сообщите о нём разработчикам</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>In order to be used from Acrobat, Folvane needs to install itself as a plugin there. Once done, you can access Folvane directly from the Acrobat menu.</source>
        <translation>Чтобы работать из Acrobat, Folvane должен установить в нём свой плагин. После этого Folvane можно открывать прямо из меню Acrobat.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Установка не удалась</translation>
    </message>
    <message>
        <source>No Adobe Acrobat installations found. Please make sure you have Acrobat installed and associated with PDF files.</source>
        <translation>Установки Adobe Acrobat не найдены. Убедитесь, что Acrobat установлен и связан с PDF-файлами.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please allow Folvane to make changes to your system, so it can install the plugins.</source>
        <translation>Разрешите Folvane вносить изменения в систему, чтобы установить модули.</translation>
    </message>
    <message>
        <source>Please contact the developers.</source>
        <translation>Обратитесь к разработчикам.</translation>
    </message>
    <message>
        <source>Please make sure that no Acrobat is running and you have enough privileges to perform the operation.</source>
        <translation>Убедитесь, что Acrobat не запущен и у вас достаточно прав для выполнения операции.</translation>
    </message>
    <message>
        <source>Plugins installation updated</source>
        <translation>Установка плагинов обновлена</translation>
    </message>
    <message>
        <source>Problems with accessing installation configuration file. Make sure you allowed Folvane full access to your computer when prompted.</source>
        <translation>Не удаётся получить доступ к файлу настроек установки. Убедитесь, что вы разрешили Folvane полный доступ к компьютеру, когда об этом был запрос.</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>Выйти из Folvane</translation>
    </message>
    <message>
        <source>Select the Acrobat(s) you want to use below and click &lt;b&gt;Update Installation&lt;/b&gt; to continue. Make sure that no Acrobats are running during the installation as this will affect the process.</source>
        <translation>Выберите ниже нужные установки Acrobat и нажмите &lt;b&gt;Обновить установку&lt;/b&gt;. Убедитесь, что во время установки Acrobat не запущен: это помешает процессу.</translation>
    </message>
    <message>
        <source>Some of the installation operations failed</source>
        <translation>Некоторые операции установки не выполнены</translation>
    </message>
    <message>
        <source>Unable to install extensions.</source>
        <translation>Не удаётся установить расширения.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Update Installation</source>
        <translation>Обновить установку</translation>
    </message>
</context>
<context>
    <name>Layout Panel</name>
    <message>
        <source>Booklet</source>
        <translation>Брошюра</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Cut Stack</source>
        <translation>Резка стопой</translation>
    </message>
    <message>
        <source>Dutch Cut</source>
        <translation>Голландская резка</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Промежутки</translation>
    </message>
    <message>
        <source>Horizontal gap</source>
        <translation>Горизонтальный промежуток</translation>
    </message>
    <message>
        <source>Horizontal gaps</source>
        <translation>Горизонтальные промежутки</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Multiple Copies</source>
        <translation>Несколько копий</translation>
    </message>
    <message>
        <source>N-Up</source>
        <translation>N на листе</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перестановка</translation>
    </message>
    <message>
        <source>Step &amp; Repeat</source>
        <translation>Мультипликация</translation>
    </message>
    <message>
        <source>Type gaps here</source>
        <translation>Введите промежутки здесь</translation>
    </message>
    <message>
        <source>Vertical gap</source>
        <translation>Вертикальный промежуток</translation>
    </message>
    <message>
        <source>Vertical gaps</source>
        <translation>Вертикальные промежутки</translation>
    </message>
</context>
<context>
    <name>LumbrixUI</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No file manager is installed; the file is %1</source>
        <translation>Файловый менеджер не установлен; файл находится здесь: %1</translation>
    </message>
    <message>
        <source>No file manager is installed; the folder is %1</source>
        <translation>Файловый менеджер не установлен; папка находится здесь: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>Main Menu</name>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Batch Processing...</source>
        <translation>Пакетная обработка...</translation>
    </message>
    <message>
        <source>Bull Eyes</source>
        <translation>Мишени</translation>
    </message>
    <message>
        <source>Check For Updates...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <source>Close PDF</source>
        <translation>Закрыть PDF</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>Цветовые шкалы</translation>
    </message>
    <message>
        <source>Community Translations</source>
        <translation>Переводы сообщества</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Custom Marks</source>
        <translation>Пользовательские метки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Edit Translations...</source>
        <translation>Редактировать переводы...</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Экспорт пресета</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>Экспорт пресета...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folvane Presets</source>
        <translation>Пресеты Folvane</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hot Folders...</source>
        <translation>Горячие папки...</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Импорт пресета</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>Импорт пресета...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>No user translations</source>
        <translation>Нет пользовательских переводов</translation>
    </message>
    <message>
        <source>Open PDF...</source>
        <translation>Открыть PDF...</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Открыть недавние</translation>
    </message>
    <message>
        <source>Open System Folder</source>
        <translation>Открыть системную папку</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Preflight</source>
        <translation>Предпечатная проверка</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Пресеты...</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>Выйти из Folvane</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Исходный масштаб</translation>
    </message>
    <message>
        <source>Save PDF Document</source>
        <translation>Сохранить документ PDF</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Show Page Frames</source>
        <translation>Показывать рамки страниц</translation>
    </message>
    <message>
        <source>Show Page Numbers</source>
        <translation>Показывать номера страниц</translation>
    </message>
    <message>
        <source>Show Page Previews</source>
        <translation>Показывать эскизы страниц</translation>
    </message>
    <message>
        <source>Show Page Tops</source>
        <translation>Показывать верх страниц</translation>
    </message>
    <message>
        <source>Star Targets</source>
        <translation>Звёзды Сименса</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Учебные материалы</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Useful Folders</source>
        <translation>Полезные папки</translation>
    </message>
    <message>
        <source>User Translations</source>
        <translation>Пользовательские переводы</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>&apos;%1&apos; is the open source document and cannot be replaced.</source>
        <translation>&apos;%1&apos; — открытый исходный документ, его нельзя заменить.</translation>
    </message>
    <message>
        <source>A fatal error has occurred, please report it to
%1 with attached log files.
We have opened system folder with logs for you.
%2
%3
Sorry for the inconvenience.</source>
        <translation>Произошла критическая ошибка. Сообщите о ней по адресу
%1, приложив файлы журналов.
Мы открыли для вас системную папку с журналами.
%2
%3
Приносим извинения за неудобства.</translation>
    </message>
    <message>
        <source>A preset name cannot be empty</source>
        <translation>Имя пресета не может быть пустым</translation>
    </message>
    <message>
        <source>A preset name cannot be only dots</source>
        <translation>Имя пресета не может состоять только из точек</translation>
    </message>
    <message>
        <source>A preset name cannot begin with a dot: its file would be hidden</source>
        <translation>Имя пресета не может начинаться с точки: его файл станет скрытым</translation>
    </message>
    <message>
        <source>A preset name cannot hold &quot;/&quot; or a null character: no file name can</source>
        <translation>Имя пресета не может содержать «/» или нулевой символ: их не может содержать ни одно имя файла</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Применить пресет</translation>
    </message>
    <message>
        <source>Are you sure you want to delete preset &apos;%1&apos;?

This cannot be undone.</source>
        <translation>Удалить пресет «%1»?

Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Are you sure you want to update preset &apos;%1&apos; with the current layout?</source>
        <translation>Обновить пресет «%1» текущим макетом?</translation>
    </message>
    <message>
        <source>Can&apos;t find preset file</source>
        <translation>Не удаётся найти файл пресета</translation>
    </message>
    <message>
        <source>Can&apos;t parse xml file with sheet presets</source>
        <translation>Не удаётся разобрать XML-файл с пресетами листов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change sheet size</source>
        <translation>Изменить размер листа</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Create new preset with the current layout</source>
        <translation>Создать пресет из текущего макета</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected preset</source>
        <translation>Удалить выбранный пресет</translation>
    </message>
    <message>
        <source>Deleting Preset</source>
        <translation>Удаление пресета</translation>
    </message>
    <message>
        <source>Display one page in row</source>
        <translation>Показывать один лист в ряд</translation>
    </message>
    <message>
        <source>Display two pages in row</source>
        <translation>Показывать два листа в ряд</translation>
    </message>
    <message>
        <source>Error deleting preset</source>
        <translation>Ошибка удаления пресета</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Описание ошибки:</translation>
    </message>
    <message>
        <source>Error exporting to file &apos;%1&apos;</source>
        <translation>Ошибка экспорта в файл &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Error loading file &apos;%1&apos;, 
%2</source>
        <translation>Ошибка загрузки файла &apos;%1&apos;, 
%2</translation>
    </message>
    <message>
        <source>Error making the test package in &apos;%1&apos;</source>
        <translation>Ошибка создания тестового пакета в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Error renaming preset</source>
        <translation>Ошибка переименования пресета</translation>
    </message>
    <message>
        <source>Error saving preset</source>
        <translation>Ошибка сохранения пресета</translation>
    </message>
    <message>
        <source>Exporting PDF</source>
        <translation>Экспорт PDF</translation>
    </message>
    <message>
        <source>Failed to make user-editable sheets presets file: %1</source>
        <translation>Не удалось создать редактируемый файл пресетов листов: %1</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>файловом менеджере</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Folvane is busy with %1</source>
        <translation>Folvane занят: %1</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>Generating imposed document</source>
        <translation>Создание документа со спуском полос</translation>
    </message>
    <message>
        <source>Imposition Presets</source>
        <translation>Пресеты спуска полос</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Загрузить пресет</translation>
    </message>
    <message>
        <source>Open PDF Document</source>
        <translation>Открыть документ PDF</translation>
    </message>
    <message>
        <source>PDF Documents</source>
        <translation>Документы PDF</translation>
    </message>
    <message>
        <source>PDF generation failed</source>
        <translation>Не удалось создать PDF</translation>
    </message>
    <message>
        <source>Please restart Folvane to activate the new language</source>
        <translation>Перезапустите Folvane, чтобы включить новый язык</translation>
    </message>
    <message>
        <source>Please wait for the task to complete or cancel it before quiting the application</source>
        <translation>Дождитесь завершения задачи или отмените её, прежде чем выходить из программы</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reset Layout</source>
        <translation>Сбросить макет</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Лист %1</translation>
    </message>
    <message>
        <source>Some settings of preset &apos;%1&apos; could not be read and were reset to their defaults.</source>
        <translation>Некоторые настройки пресета &apos;%1&apos; не удалось прочитать, и им возвращены значения по умолчанию.</translation>
    </message>
    <message>
        <source>Switch sheet orientation</source>
        <translation>Сменить ориентацию листа</translation>
    </message>
    <message>
        <source>Target preset already exists</source>
        <translation>Целевой пресет уже существует</translation>
    </message>
    <message>
        <source>The export was cancelled: nothing was written.</source>
        <translation>Экспорт отменён: ничего не записано.</translation>
    </message>
    <message>
        <source>The source file &apos;%1&apos; changed on disk since it was opened; reopen it.</source>
        <translation>Исходный файл &apos;%1&apos; изменился на диске после открытия; откройте его заново.</translation>
    </message>
    <message>
        <source>This preset uses negative trim box offsets which are no longer supported.

The offsets were reset to zero.

Check the &apos;Override Boxes&apos; section of the &apos;Source&apos; page.</source>
        <translation>В этом пресете используются отрицательные смещения рамки обрезки, которые больше не поддерживаются.

Смещения сброшены в ноль.

Проверьте раздел «Переопределение рамок» на странице «Источник».</translation>
    </message>
    <message>
        <source>This preset uses old legacy &apos;Booklet&apos; layout which is not supported anymore.

Please adjust the preset with new &apos;Booklet&apos; layout and re-save it.</source>
        <translation>В этом пресете используется устаревший макет «Брошюра», который больше не поддерживается.

Настройте пресет с новым макетом «Брошюра» и сохраните его заново.</translation>
    </message>
    <message>
        <source>This preset uses page scaling factor which is not supported.

Please adjust the preset and re-save it.</source>
        <translation>В этом пресете задан коэффициент масштабирования страниц, который не поддерживается.

Настройте пресет и сохраните его заново.</translation>
    </message>
    <message>
        <source>This preset uses unknown or unsupported content placement mode.

Check the &apos;Content placement&apos; and &apos;Margins&apos; parameters on the &apos;Sheet&apos; page.</source>
        <translation>В этом пресете используется неизвестный или неподдерживаемый режим размещения содержимого.

Проверьте параметры «Размещение содержимого» и «Поля» на странице «Лист».</translation>
    </message>
    <message>
        <source>Unable to remove preset file</source>
        <translation>Не удаётся удалить файл пресета</translation>
    </message>
    <message>
        <source>Unable to rename preset</source>
        <translation>Не удаётся переименовать пресет</translation>
    </message>
    <message>
        <source>Unknown fatal error</source>
        <translation>Неизвестная критическая ошибка</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Без названия %1</translation>
    </message>
    <message>
        <source>Update selected preset with the current layout</source>
        <translation>Обновить выбранный пресет текущим макетом</translation>
    </message>
    <message>
        <source>Update with current layout</source>
        <translation>Обновить текущим макетом</translation>
    </message>
    <message>
        <source>Updating Preset</source>
        <translation>Обновление пресета</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom to actual size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Zoom to page</source>
        <translation>По размеру листа</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>no presets</source>
        <translation>нет пресетов</translation>
    </message>
    <message>
        <source>page</source>
        <translation>страница</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>страниц</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>ячейка</translation>
    </message>
    <message>
        <source>slots</source>
        <translation>ячеек</translation>
    </message>
    <message>
        <source>{cols}x{rows} grid copies</source>
        <translation>копии сетки {cols}x{rows}</translation>
    </message>
    <message>
        <source>{cols}x{rows} pages grid</source>
        <translation>сетка страниц {cols}x{rows}</translation>
    </message>
    <message>
        <source>{cols}x{rows} spreads grid</source>
        <translation>сетка разворотов {cols}x{rows}</translation>
    </message>
    <message>
        <source>{cols}x{rows}+{ecols}x{erows} pages grid</source>
        <translation>сетка страниц {cols}x{rows}+{ecols}x{erows}</translation>
    </message>
</context>
<context>
    <name>Marks Panel</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>Вдоль</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Angle Mark</source>
        <translation>Угловая метка</translation>
    </message>
    <message>
        <source>Backs Only</source>
        <translation>Только обороты</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Booklet-specific</source>
        <translation>Для брошюр</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Обе стороны</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Location</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Page side</comment>
        <translation>Нижняя</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Bull Eye</source>
        <translation>Мишень</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK + Spot</source>
        <translation>CMYK + плашечные</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Centered horizontal</source>
        <comment>Location</comment>
        <translation>По центру горизонтально</translation>
    </message>
    <message>
        <source>Centered vertical</source>
        <comment>Location</comment>
        <translation>По центру вертикально</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Collating Marks</source>
        <translation>Метки подборки</translation>
    </message>
    <message>
        <source>Collating marks require booklet layout with signatures enabled.</source>
        <translation>Метки подборки требуют раскладки брошюры с включёнными тетрадями.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Color Bar (Auto)</source>
        <translation>Цветовая шкала (авто)</translation>
    </message>
    <message>
        <source>Color Bar (PDF)</source>
        <translation>Цветовая шкала (PDF)</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>Цветовые шкалы</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Углы</translation>
    </message>
    <message>
        <source>Crop &amp;&amp; Fold</source>
        <translation>Резка и фальцовка</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Метки обреза</translation>
    </message>
    <message>
        <source>Custom Mark</source>
        <translation>Пользовательская метка</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Enable duplex printing to use the feature</source>
        <translation>Включите двустороннюю печать, чтобы использовать эту функцию</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Дальний край</translation>
    </message>
    <message>
        <source>File {filename}, imposed on {date} {time}</source>
        <translation>Файл {filename}, спуск полос выполнен {date} {time}</translation>
    </message>
    <message>
        <source>Flip on backs in duplex mode</source>
        <translation>Отражать на оборотах при двусторонней печати</translation>
    </message>
    <message>
        <source>Flip upside down</source>
        <translation>Перевернуть</translation>
    </message>
    <message>
        <source>Folding Marks</source>
        <translation>Метки фальцовки</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Fronts Only</source>
        <translation>Только лицевые</translation>
    </message>
    <message>
        <source>Gap Crop Marks</source>
        <translation>Метки обреза в промежутках</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Смещение по горизонтали</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Интервалы</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Инвертированные</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Location</comment>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Page side</comment>
        <translation>Левая</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Слева снизу</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Слева сверху</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Multiple pages mark</source>
        <translation>Многостраничная метка</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Ближний край</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>Нет меток</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Open bull eyes folder</source>
        <translation>Открыть папку мишеней</translation>
    </message>
    <message>
        <source>Open color bars folder</source>
        <translation>Открыть папку цветовых шкал</translation>
    </message>
    <message>
        <source>Open custom marks folder</source>
        <translation>Открыть папку пользовательских меток</translation>
    </message>
    <message>
        <source>Open star targets folder</source>
        <translation>Открыть папку звёздных мишеней</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочие</translation>
    </message>
    <message>
        <source>Outside marks only</source>
        <translation>Только внешние метки</translation>
    </message>
    <message>
        <source>Perforation Marks</source>
        <translation>Метки перфорации</translation>
    </message>
    <message>
        <source>Place under pages</source>
        <translation>Поместить под страницами</translation>
    </message>
    <message>
        <source>Plate Names</source>
        <translation>Названия форм</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Print on</source>
        <translation>Печатать на</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Приводка</translation>
    </message>
    <message>
        <source>Registration</source>
        <comment>Marks Menu</comment>
        <translation>Приводка</translation>
    </message>
    <message>
        <source>Relative to content</source>
        <translation>Относительно содержимого</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Location</comment>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Page side</comment>
        <translation>Правая</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Справа снизу</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Справа сверху</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>Показывать номера</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Skip empty pages</source>
        <translation>Пропускать пустые страницы</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Плашечные</translation>
    </message>
    <message>
        <source>Star Target</source>
        <translation>Контрольная звезда</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Включить или выключить</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Location</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Page side</comment>
        <translation>Верхняя</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Trim Line</source>
        <translation>Линия обреза</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Type interval(s) here</source>
        <translation>Введите интервалы</translation>
    </message>
    <message>
        <source>Type text here</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Use dashed lines</source>
        <translation>Пунктирные линии</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Смещение по вертикали</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>нижнее поле</translation>
    </message>
    <message>
        <source>current date (long format)</source>
        <translation>текущая дата (длинный формат)</translation>
    </message>
    <message>
        <source>current date (short format)</source>
        <translation>текущая дата (краткий формат)</translation>
    </message>
    <message>
        <source>current physical sheet number</source>
        <translation>номер текущего физического листа</translation>
    </message>
    <message>
        <source>current sheet number</source>
        <translation>номер текущего листа</translation>
    </message>
    <message>
        <source>current time</source>
        <translation>текущее время</translation>
    </message>
    <message>
        <source>current units of measurement</source>
        <translation>текущие единицы измерения</translation>
    </message>
    <message>
        <source>horizontal gap between grid copies</source>
        <translation>горизонтальный зазор между копиями сетки</translation>
    </message>
    <message>
        <source>horizontal grid gaps</source>
        <translation>горизонтальные зазоры сетки</translation>
    </message>
    <message>
        <source>imposed page dimensions</source>
        <translation>размеры спускаемой страницы</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>левое поле</translation>
    </message>
    <message>
        <source>list of the document spot colors</source>
        <translation>список плашечных цветов документа</translation>
    </message>
    <message>
        <source>number of grid columns</source>
        <translation>число столбцов сетки</translation>
    </message>
    <message>
        <source>number of grid rows</source>
        <translation>число строк сетки</translation>
    </message>
    <message>
        <source>number of horizontal copies of the grid</source>
        <translation>число копий сетки по горизонтали</translation>
    </message>
    <message>
        <source>number of non-empty pages on the current sheet</source>
        <translation>число непустых страниц на текущем листе</translation>
    </message>
    <message>
        <source>number of page copies, if applicable</source>
        <translation>число копий страницы, если применимо</translation>
    </message>
    <message>
        <source>number of page slots on the current sheet</source>
        <translation>число мест для страниц на текущем листе</translation>
    </message>
    <message>
        <source>number of vertical copies of the grid</source>
        <translation>число копий сетки по вертикали</translation>
    </message>
    <message>
        <source>original page size</source>
        <translation>исходный размер страницы</translation>
    </message>
    <message>
        <source>page numbers on the current sheet</source>
        <translation>номера страниц на текущем листе</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>правое поле</translation>
    </message>
    <message>
        <source>selected imposition layout</source>
        <translation>выбранная раскладка спуска полос</translation>
    </message>
    <message>
        <source>source file name</source>
        <translation>имя исходного файла</translation>
    </message>
    <message>
        <source>source file path</source>
        <translation>путь к исходному файлу</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>верхнее поле</translation>
    </message>
    <message>
        <source>total number of physical sheets</source>
        <translation>общее число физических листов</translation>
    </message>
    <message>
        <source>total number of sheets</source>
        <translation>общее число листов</translation>
    </message>
    <message>
        <source>vertical gap between greed copies</source>
        <translation>вертикальный зазор между копиями сетки</translation>
    </message>
    <message>
        <source>vertical grid gaps</source>
        <translation>вертикальные зазоры сетки</translation>
    </message>
</context>
<context>
    <name>N-Up Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Автоматическая сетка</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Правила поворота</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Повернуть страницы на 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>%1 (used in %2)</source>
        <translation>%1 (используется в %2)</translation>
    </message>
    <message>
        <source>- %1 is %2</source>
        <translation>- %1 соответствует %2</translation>
    </message>
    <message>
        <source>All the source pages have the same size</source>
        <translation>Все исходные страницы одного размера</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Checks if the source pages have the same trim box size</source>
        <translation>Проверяет, одинаков ли размер рамки обрезки у исходных страниц</translation>
    </message>
    <message>
        <source>Checks that color bars and other marks are loaded well</source>
        <translation>Проверяет, что цветовые шкалы и другие метки загружены правильно</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message>
        <source>Everything is fine</source>
        <translation>Всё в порядке</translation>
    </message>
    <message>
        <source>Following PDF(s) are declared as strict standard:</source>
        <translation>Следующие PDF объявлены соответствующими строгому стандарту:</translation>
    </message>
    <message>
        <source>Folvane detected issues with the document you are trying to impose. Please read below and decide on the further steps.</source>
        <translation>Folvane обнаружил проблемы в документе, для которого выполняется спуск полос. Ознакомьтесь с ними ниже и решите, что делать дальше.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Imposition validation</source>
        <translation>Проверка спуска полос</translation>
    </message>
    <message>
        <source>Indicates whether Preprocessor had any issues processing input PDF.</source>
        <translation>Показывает, возникли ли у препроцессора проблемы при обработке входного PDF.</translation>
    </message>
    <message>
        <source>Indicates whether source PDF contains unsupported elements (like annotations)</source>
        <translation>Показывает, содержит ли исходный PDF неподдерживаемые элементы (например, аннотации)</translation>
    </message>
    <message>
        <source>Indicates whether source PDFs are of strict standards as PDF/X, PDF/A etc.</source>
        <translation>Показывает, соответствуют ли исходные PDF строгим стандартам, таким как PDF/X, PDF/A и т. п.</translation>
    </message>
    <message>
        <source>Marks validation</source>
        <translation>Проверка меток</translation>
    </message>
    <message>
        <source>No errors found in imposition layout</source>
        <translation>В раскладке спуска полос ошибок не найдено</translation>
    </message>
    <message>
        <source>No extra information provided</source>
        <translation>Дополнительных сведений нет</translation>
    </message>
    <message>
        <source>No source PDF with strict format found</source>
        <translation>Исходных PDF строгого формата не найдено</translation>
    </message>
    <message>
        <source>Output file will be saved as generic PDF.</source>
        <translation>Выходной файл будет сохранён как обычный PDF.</translation>
    </message>
    <message>
        <source>PDF annotations found at page(s) </source>
        <translation>Аннотации PDF найдены на страницах </translation>
    </message>
    <message>
        <source>PDF inputs with strict format</source>
        <translation>Входные PDF строгого формата</translation>
    </message>
    <message>
        <source>PDF scanning is in progress.</source>
        <translation>Идёт сканирование PDF.</translation>
    </message>
    <message>
        <source>Page size validation</source>
        <translation>Проверка размера страниц</translation>
    </message>
    <message>
        <source>Preflight Results</source>
        <translation>Результаты предпечатной проверки</translation>
    </message>
    <message>
        <source>Preprocessing done without issues.</source>
        <translation>Предобработка выполнена без проблем.</translation>
    </message>
    <message>
        <source>Preprocessor</source>
        <translation>Препроцессор</translation>
    </message>
    <message>
        <source>Shows whether imposition job has potential issues</source>
        <translation>Показывает, есть ли в задании спуска полос возможные проблемы</translation>
    </message>
    <message>
        <source>Some imposed pages are out of the sheet margins</source>
        <translation>Некоторые размещённые страницы выходят за поля листа</translation>
    </message>
    <message>
        <source>Source PDF contains no unsupported elements</source>
        <translation>Исходный PDF не содержит неподдерживаемых элементов</translation>
    </message>
    <message>
        <source>These elements are not supported and will not be copied to the output file.</source>
        <translation>Эти элементы не поддерживаются и не будут скопированы в выходной файл.</translation>
    </message>
    <message>
        <source>These pages are proportional to page %1, but have a different trim box size: </source>
        <translation>Эти страницы пропорциональны странице %1, но размер их рамки обрезки отличается: </translation>
    </message>
    <message>
        <source>These pages have a different trim box size compared to the page %1: </source>
        <translation>У этих страниц размер рамки обрезки отличается от страницы %1: </translation>
    </message>
    <message>
        <source>They are scaled to fit the imposition grid.</source>
        <translation>Они масштабируются по сетке спуска полос.</translation>
    </message>
    <message>
        <source>Unable to load images:</source>
        <translation>Не удаётся загрузить изображения:</translation>
    </message>
    <message>
        <source>Unsupported PDF elements</source>
        <translation>Неподдерживаемые элементы PDF</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>и другие</translation>
    </message>
</context>
<context>
    <name>Preprocessor</name>
    <message>
        <source>%1: &apos;%2&apos; contains invalid character &apos;%3&apos;</source>
        <translation>%1: «%2» содержит недопустимый символ «%3»</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is invalid interval token</source>
        <translation>%1: «%2» — недопустимый интервал</translation>
    </message>
    <message>
        <source>%1: empty rules line.</source>
        <translation>%1: пустая строка правил.</translation>
    </message>
    <message>
        <source>%1: failed to parse &apos;%2&apos; as a number.</source>
        <translation>%1: не удалось распознать «%2» как число.</translation>
    </message>
    <message>
        <source>%1: invalid box %2</source>
        <translation>%1: недопустимая рамка %2</translation>
    </message>
    <message>
        <source>%1: need at least two source pages in the document.</source>
        <translation>%1: в документе должно быть не менее двух исходных страниц.</translation>
    </message>
    <message>
        <source>%1: no pages left after splitting, this is not supported.</source>
        <translation>%1: после разделения не осталось страниц, это не поддерживается.</translation>
    </message>
    <message>
        <source>%1: no real pages added</source>
        <translation>%1: не добавлено ни одной реальной страницы</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is negative, this is not supported.</source>
        <translation>%1: число «%2» в правилах отрицательное, это не поддерживается.</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is too big, the rules line is considered invalid.</source>
        <translation>%1: число «%2» в правилах слишком велико, строка правил считается недопустимой.</translation>
    </message>
    <message>
        <source>%1: page %2 has an empty trim box and cannot be resized.</source>
        <translation>%1: у страницы %2 пустая рамка обрезки, её размер нельзя изменить.</translation>
    </message>
    <message>
        <source>%1: page &apos;%2&apos; in rules is out of range [1; %3].</source>
        <translation>%1: страница «%2» в правилах вне диапазона [1; %3].</translation>
    </message>
    <message>
        <source>%1: page number &apos;%2&apos; is out of range [1; %3].</source>
        <translation>%1: номер страницы «%2» вне диапазона [1; %3].</translation>
    </message>
    <message>
        <source>%1: page number cannot be 0.</source>
        <translation>%1: номер страницы не может быть равен 0.</translation>
    </message>
    <message>
        <source>%1: script created no pages, this is not supported.</source>
        <translation>%1: скрипт не создал ни одной страницы, это не поддерживается.</translation>
    </message>
    <message>
        <source>%1: script failed at line %2: %3.</source>
        <translation>%1: ошибка скрипта в строке %2: %3.</translation>
    </message>
    <message>
        <source>%1: the angle value &apos;%2&apos; of item %3 is not a multiple of 90.</source>
        <translation>%1: угол «%2» элемента %3 не кратен 90.</translation>
    </message>
    <message>
        <source>%1: the cell at column %2 and row %3 goes outside of the crop box</source>
        <translation>%1: ячейка в столбце %2 и строке %3 выходит за рамку кадрирования</translation>
    </message>
    <message>
        <source>%1: the rules make more than 1000000 pages, this is not supported.</source>
        <translation>%1: по правилам получается более 1000000 страниц, это не поддерживается.</translation>
    </message>
    <message>
        <source>%1: unexpected error, please contact support</source>
        <translation>%1: непредвиденная ошибка, обратитесь в службу поддержки</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютный</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Apply rules</source>
        <translation>Применять правила</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Оборотные стороны</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Выпуск</translation>
    </message>
    <message>
        <source>Bleed box size</source>
        <translation>Размер рамки выпуска</translation>
    </message>
    <message>
        <source>Bleeds</source>
        <translation>Выпуск под обрез</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Center and Crop</source>
        <translation>Центрировать и кадрировать</translation>
    </message>
    <message>
        <source>Clone Pages</source>
        <translation>Клонировать страницы</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Видимая</translation>
    </message>
    <message>
        <source>Crop box size</source>
        <translation>Размер видимой рамки</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>Пример: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>For all pages</source>
        <translation>Для всех страниц</translation>
    </message>
    <message>
        <source>For other pages</source>
        <translation>Для остальных страниц</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Лицевые стороны</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>Размер группы</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальные</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Input size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>List of pages to keep</source>
        <translation>Список сохраняемых страниц</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Носитель</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>N + 1 Pages</source>
        <translation>Страницы N + 1</translation>
    </message>
    <message>
        <source>No preprocessors</source>
        <translation>Нет препроцессоров</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Offset inside the reference box</source>
        <translation>Отступ внутрь опорной рамки</translation>
    </message>
    <message>
        <source>Once, copy the rest</source>
        <translation>Один раз, остальные скопировать</translation>
    </message>
    <message>
        <source>Once, drop the rest</source>
        <translation>Один раз, остальные отбросить</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Итоговый размер</translation>
    </message>
    <message>
        <source>Override Box</source>
        <translation>Переопределить рамку</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Pages are numbered from 1, use negative page numbers to count from the end. Do not use 0.</source>
        <translation>Страницы нумеруются с 1; отрицательные номера отсчитываются от конца. Не используйте 0.</translation>
    </message>
    <message>
        <source>Preprocessors</source>
        <translation>Препроцессоры</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>Укажите номера страниц в том порядке, в котором они должны стоять на листе. Добавьте * к номеру, чтобы перевернуть страницу вверх ногами; X добавляет пустую страницу. Пример: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>Put the numbers of pages (separated by space) that you want to keep into the &apos;Rules&apos; field.

Use negative numbers to count pages from the end.

Page intervals are defined with two dots, for example: 1..10 or 2..-2.

Ranges can go backward, for instance -1..1 reverses the document.

Use &apos;Invert&apos; to keep all the pages except the listed ones.</source>
        <translation>Укажите в поле «Правила» номера страниц (через пробел), которые нужно сохранить.

Отрицательные номера отсчитываются от конца.

Диапазоны страниц задаются двумя точками, например: 1..10 или 2..-2.

Диапазон может идти в обратную сторону, например -1..1 переворачивает документ.

Включите «Инвертировать», чтобы сохранить все страницы, кроме перечисленных.</translation>
    </message>
    <message>
        <source>Reference Box</source>
        <translation>Опорная рамка</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Относительный</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reorder Pages</source>
        <translation>Изменить порядок страниц</translation>
    </message>
    <message>
        <source>Resize Pages</source>
        <translation>Изменить размер страниц</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Rotate Pages</source>
        <translation>Повернуть страницы</translation>
    </message>
    <message>
        <source>Rotate pages</source>
        <translation>Поворачивать страницы</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Scale Pages</source>
        <translation>Масштабировать страницы</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Set &apos;Rules&apos; to &apos;10 20 30&apos; to have 10 copies of the first page, 20 copies of the second and 30 copies of third.</source>
        <translation>Укажите в поле «Правила» &apos;10 20 30&apos;, чтобы получить 10 копий первой страницы, 20 копий второй и 30 копий третьей.</translation>
    </message>
    <message>
        <source>Setup Bleeds</source>
        <translation>Настроить вылеты</translation>
    </message>
    <message>
        <source>Shuffle Pages</source>
        <translation>Переставить страницы</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>Редактор перестановки</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>Правила перестановки</translation>
    </message>
    <message>
        <source>Slice Pages</source>
        <translation>Нарезать страницы</translation>
    </message>
    <message>
        <source>Split Pages</source>
        <translation>Разделить страницы</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Вкл./выкл.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Обрезная</translation>
    </message>
    <message>
        <source>Trim box size</source>
        <translation>Размер обрезной рамки</translation>
    </message>
    <message>
        <source>Use page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Use same offset for all sides</source>
        <translation>Одинаковый отступ со всех сторон</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальные</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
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
        <translation>недопустимое имя рамки: %1</translation>
    </message>
    <message>
        <source>invalid box parameter: need 4 numbers</source>
        <translation>недопустимый параметр рамки: нужно 4 числа</translation>
    </message>
    <message>
        <source>invalid content of box &apos;%1&apos;: need to have 4 numbers</source>
        <translation>недопустимое содержимое рамки «%1»: должно быть 4 числа</translation>
    </message>
    <message>
        <source>invalid page size (%1, %2): both dimensions must be positive</source>
        <translation>недопустимый размер страницы (%1, %2): оба размера должны быть положительными</translation>
    </message>
    <message>
        <source>need a page object or null</source>
        <translation>нужен объект страницы или null</translation>
    </message>
    <message>
        <source>need a valid box name</source>
        <translation>нужно допустимое имя рамки</translation>
    </message>
    <message>
        <source>page</source>
        <comment>Shuffle</comment>
        <translation>страница</translation>
    </message>
    <message>
        <source>pages</source>
        <comment>Shuffle</comment>
        <translation>страниц</translation>
    </message>
    <message>
        <source>the page cannot be scaled to (%1, %2)</source>
        <translation>страницу нельзя масштабировать до (%1, %2)</translation>
    </message>
    <message>
        <source>too many pages: at most 1000000 are supported</source>
        <translation>слишком много страниц: поддерживается не более 1000000</translation>
    </message>
    <message>
        <source>unexpected error, please contact support</source>
        <translation>непредвиденная ошибка, обратитесь в службу поддержки</translation>
    </message>
</context>
<context>
    <name>Preprocessors</name>
    <message>
        <source>Cell Size</source>
        <translation>Размер ячейки</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Промежутки</translation>
    </message>
    <message>
        <source>Initial Offset</source>
        <translation>Начальное смещение</translation>
    </message>
    <message>
        <source>Slicing Grid</source>
        <translation>Сетка нарезки</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Absolute path to the folder for imposed files</source>
        <translation>Абсолютный путь к папке для файлов со спуском</translation>
    </message>
    <message>
        <source>Absolute path to the presets folder</source>
        <translation>Абсолютный путь к папке пресетов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Folvane Settings</source>
        <translation>Настройки Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Including beta versions</source>
        <translation>Включая бета-версии</translation>
    </message>
    <message>
        <source>Notify about updates</source>
        <translation>Сообщать об обновлениях</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Output file prefix</source>
        <translation>Префикс выходного файла</translation>
    </message>
    <message>
        <source>Output file suffix</source>
        <translation>Суффикс выходного файла</translation>
    </message>
    <message>
        <source>Output folder for imposed files</source>
        <translation>Папка для файлов со спуском</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Presets folder path</source>
        <translation>Путь к папке пресетов</translation>
    </message>
    <message>
        <source>Run preflight on imposition</source>
        <translation>Выполнять предпечатную проверку при спуске</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Show developer options (requires restart)</source>
        <translation>Показывать параметры разработчика (нужен перезапуск)</translation>
    </message>
    <message>
        <source>Specify the folder path here that you want to use for all the imposed files. Leave empty to use the last used folder instead.</source>
        <translation>Укажите здесь путь к папке для всех файлов со спуском. Оставьте пустым, чтобы использовать последнюю папку.</translation>
    </message>
    <message>
        <source>Startup preset</source>
        <translation>Пресет при запуске</translation>
    </message>
    <message>
        <source>Units of measurement</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Use absolute path or keep empty to use the default folder. Requires restart.</source>
        <translation>Укажите абсолютный путь или оставьте пустым для папки по умолчанию. Требуется перезапуск.</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>префикс</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>суффикс</translation>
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
        <translation>90° против часовой</translation>
    </message>
    <message>
        <source>90° CW</source>
        <translation>90° по часовой</translation>
    </message>
    <message>
        <source>Add trim box around pages</source>
        <translation>Добавить обрезной формат вокруг страниц</translation>
    </message>
    <message>
        <source>Backside offset (H)</source>
        <translation>Смещение оборота (Г)</translation>
    </message>
    <message>
        <source>Backside offset (V)</source>
        <translation>Смещение оборота (В)</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Нижнее поле</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Content rotation</source>
        <translation>Поворот содержимого</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Enable duplex printing</source>
        <translation>Включить двустороннюю печать</translation>
    </message>
    <message>
        <source>Flip backside</source>
        <translation>Переворачивать оборот</translation>
    </message>
    <message>
        <source>Fronts first</source>
        <translation>Сначала лицевые</translation>
    </message>
    <message>
        <source>Fronts first, backs reversed</source>
        <translation>Сначала лицевые, обороты в обратном порядке</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Horizontal content alignment</source>
        <translation>Выравнивание содержимого по горизонтали</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Левое поле</translation>
    </message>
    <message>
        <source>Minimal sheet</source>
        <translation>Минимальный лист</translation>
    </message>
    <message>
        <source>Output Parameters</source>
        <translation>Параметры вывода</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>В обратном порядке</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Правое поле</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Sheets order</source>
        <translation>Порядок листов</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Switch orientation</source>
        <translation>Сменить ориентацию</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Верхнее поле</translation>
    </message>
    <message>
        <source>Vertical content alignment</source>
        <translation>Выравнивание содержимого по вертикали</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
</context>
<context>
    <name>Shuffle Editor</name>
    <message>
        <source>Back</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Edit front and back sides</source>
        <translation>Редактировать лицо и оборот</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицо</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Shuffle Editor</source>
        <translation>Редактор перестановки</translation>
    </message>
</context>
<context>
    <name>Shuffle Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Автоматическая сетка</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>Пример: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>Размер группы</translation>
    </message>
    <message>
        <source>Keep fronts and backs together</source>
        <translation>Держать лицевые и обороты вместе</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>Укажите номера страниц в том порядке, в каком они должны стоять на листе. Добавьте * к номеру, чтобы перевернуть страницу вверх ногами, X добавляет пустую страницу. Пример: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Повернуть страницы на 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>Редактор перестановки</translation>
    </message>
    <message>
        <source>Shuffle layout is deprecated and will be removed in the future updates. Consider using Shuffle preprocessor instead, as you get more options this way.</source>
        <translation>Раскладка «Перестановка» устарела и будет удалена в следующих обновлениях. Используйте вместо неё препроцессор «Переставить страницы»: у него больше возможностей.</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>Правила перестановки</translation>
    </message>
    <message>
        <source>This puts even pages at the back of the odd ones in duplex mode. Does nothing in non-duplex mode.</source>
        <translation>При двусторонней печати чётные страницы ставятся на оборот нечётных. Без двусторонней печати ничего не меняет.</translation>
    </message>
    <message>
        <source>page</source>
        <translation>страница</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>страниц</translation>
    </message>
</context>
<context>
    <name>Step and Repeat Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Автоматическая сетка</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Enable duplex printing to separate fronts and backs</source>
        <translation>Включите двустороннюю печать, чтобы разделить лицевые и оборотные стороны</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Правила поворота</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Число копий</translation>
    </message>
    <message>
        <source>Override number of copies</source>
        <translation>Задать число копий</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Повернуть страницы на 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>копий</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>копия</translation>
    </message>
</context>
<context>
    <name>Translation Editor</name>
    <message>
        <source>Are you sure you want to delete the translation? This cannot be undone!</source>
        <translation>Удалить перевод? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Can&apos;t clone &quot;%1&quot;: no such translation found!</source>
        <translation>Не удалось клонировать «%1»: такой перевод не найден.</translation>
    </message>
    <message>
        <source>Can&apos;t delete embedded translation</source>
        <translation>Нельзя удалить встроенный перевод</translation>
    </message>
    <message>
        <source>Can&apos;t get the path of embedded translation</source>
        <translation>Не удалось получить путь к встроенному переводу</translation>
    </message>
    <message>
        <source>Can&apos;t merge into embedded translation</source>
        <translation>Нельзя выполнить слияние во встроенный перевод</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Не удалось переименовать «%1» в «%2»</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: it is an embedded translation</source>
        <translation>Нельзя переименовать «%1»: это встроенный перевод</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: no such translation found!</source>
        <translation>Не удалось переименовать «%1»: такой перевод не найден.</translation>
    </message>
    <message>
        <source>Can&apos;t save embedded translation, please report this to support.</source>
        <translation>Нельзя сохранить встроенный перевод, пожалуйста, сообщите об этом в службу поддержки.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Clone Translation</source>
        <translation>Клонировать перевод</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Клонировать...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Deleting translation &quot;%1&quot;</source>
        <translation>Удаление перевода «%1»</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Enter the cloned translation name and click &quot;Clone&quot;</source>
        <translation>Введите имя копии перевода и нажмите «Клонировать»</translation>
    </message>
    <message>
        <source>Enter the new translation name and click &quot;Rename&quot;</source>
        <translation>Введите новое имя перевода и нажмите «Переименовать»</translation>
    </message>
    <message>
        <source>Error cloning translation</source>
        <translation>Ошибка клонирования перевода</translation>
    </message>
    <message>
        <source>Error deleting translation</source>
        <translation>Ошибка удаления перевода</translation>
    </message>
    <message>
        <source>Error merging translation</source>
        <translation>Ошибка слияния перевода</translation>
    </message>
    <message>
        <source>Error renaming translation</source>
        <translation>Ошибка переименования перевода</translation>
    </message>
    <message>
        <source>Error revealing translation</source>
        <translation>Ошибка показа перевода</translation>
    </message>
    <message>
        <source>Error saving translation</source>
        <translation>Ошибка сохранения перевода</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>файловом менеджере</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hide translated</source>
        <translation>Скрыть переведённые</translation>
    </message>
    <message>
        <source>Load Translation File</source>
        <translation>Загрузить файл перевода</translation>
    </message>
    <message>
        <source>Merge...</source>
        <translation>Объединить...</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; is already used, try choosing a different one.</source>
        <translation>Имя «%1» уже занято, выберите другое.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename Translation</source>
        <translation>Переименовать перевод</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>The translation is not ready to be merged, please report this to support.</source>
        <translation>Перевод ещё не готов к слиянию, пожалуйста, сообщите об этом в службу поддержки.</translation>
    </message>
    <message>
        <source>The translation is not ready to be saved, please report this to support.</source>
        <translation>Перевод ещё не готов к сохранению, пожалуйста, сообщите об этом в службу поддержки.</translation>
    </message>
    <message>
        <source>The translation name can&apos;t be empty</source>
        <translation>Название перевода не может быть пустым</translation>
    </message>
    <message>
        <source>This is an embedded translation and it cannot be edited. However, you can clone it and change the clone instead.

Give the new translation a name and click &quot;Clone&quot; to start.</source>
        <translation>Это встроенный перевод, его нельзя редактировать. Но можно создать его копию и изменить её.

Дайте новому переводу имя и нажмите «Клонировать», чтобы начать.</translation>
    </message>
    <message>
        <source>This translation is valid</source>
        <translation>Этот перевод готов</translation>
    </message>
    <message>
        <source>Translalation Files</source>
        <translation>Файлы переводов</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Unable to delete translation at &quot;%1&quot;</source>
        <translation>Не удалось удалить перевод по пути «%1»</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>встроенный</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Document loading</source>
        <translation>загрузку документа</translation>
    </message>
    <message>
        <source>New element</source>
        <translation>добавление элемента</translation>
    </message>
    <message>
        <source>Replace element</source>
        <translation>замену элемента</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>сброс</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>in</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>points</source>
        <translation>пункты</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>пт</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>%1 %2 is available</source>
        <translation>Доступна версия %1 %2</translation>
    </message>
    <message>
        <source>%1 failed to check for updates.
Try again later or see logs for more information.</source>
        <translation>%1 не удалось проверить наличие обновлений.
Повторите попытку позже или см. журналы для подробностей.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Error Checking Updates</source>
        <translation>Ошибка проверки обновлений</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please wait while we check for a newer version</source>
        <translation>Подождите, идёт поиск новой версии</translation>
    </message>
    <message>
        <source>Update Found</source>
        <translation>Найдено обновление</translation>
    </message>
    <message>
        <source>Would you like to see details of this version?</source>
        <translation>Показать подробности об этой версии?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>You Are Up To Date</source>
        <translation>У вас последняя версия</translation>
    </message>
    <message>
        <source>You&apos;re using the latest version of %1</source>
        <translation>Вы используете последнюю версию %1</translation>
    </message>
    <message>
        <source>Your version is %1</source>
        <translation>Ваша версия: %1</translation>
    </message>
</context>
<context>
    <name>Welcome Page</name>
    <message>
        <source>Drop PDF file here</source>
        <translation>Перетащите сюда PDF-файл</translation>
    </message>
    <message>
        <source>Need Acrobat Plugin?</source>
        <translation>Нужен плагин для Acrobat?</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>You can also select from the list below or &lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;browse&lt;/a&gt;</source>
        <translation>Также можно выбрать файл из списка ниже или &lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;открыть&lt;/a&gt;</translation>
    </message>
</context>
</TS>
