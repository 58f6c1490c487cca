<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>About</name>
    <message>
        <source>%1 (beta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Folvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition has never been so simple!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Imposition</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop source PDF files here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR MOVING THE OUTPUT OF THE FAILED IMPOSITION ASIDE: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading imposition process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting batch processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing imposition process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process could not enter the folder of its output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process could not keep its source, its preset or its outcome open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process ended without telling its outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process failed to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process failed without giving its reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process timed out: it ran longer than %1 and was ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process told it was done but ended with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition process was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output name template &apos;%1&apos;, it must be empty or contain &apos;{name}&apos; placeholder.
Batch processing cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder is not selected.

Select the output folder, so the software knows where to put the imposed files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file can&apos;t be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset is not selected.

You need a preset to batch-process the files. Create one if you don&apos;t have them, then select it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Files</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file list is empty. Nothing to process.
Batch processing cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file is the same as the source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation type="unfinished"></translation>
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
        <source>The program&apos;s helper process that ran the job does not answer; it was ended, and the job with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did; the job runs once more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create output directory &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find preset at &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source was damaged and repaired; check the output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Booklet Layout</name>
    <message>
        <source>16-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add extra pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booklet type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collating marks moved to the Marks panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold signature in parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move fillers to the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Creep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale (move inner edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale (move outer edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheetwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift (move both edges)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift inner pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift outer pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work &amp; Tumble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work &amp; Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Creep Calculator Popup</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner creep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most shifted pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pages in signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer creep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Creep Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total creep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cut Stack Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep, Down, Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep, Right, Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down to up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down, Deep, Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down, Right, Deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right, Deep, Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right, Down, Deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dutch Cut Layout</name>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align extra block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut stack mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra block flipping rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hot Folders</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the files of a job do not answer; the folder&apos;s jobs go on when they do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the program&apos;s helper process does not answer; monitoring resumes when it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be listed now; monitoring resumes when it can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be read (%3); monitoring resumes when it can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; does not answer; monitoring resumes when it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; is missing; monitoring resumes when it is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- new target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- original target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file took the source&apos;s name meanwhile; the file the name held before is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find a free target name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing target file name to avoid overwriting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Hot Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay before processing, sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete files in the source folder after processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR REMOVING THE SOURCE FILE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable this hot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Folders Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for local presets in files like source.pdf.fvPreset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring hot folders...
Put a PDF file to a hot folder to begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hot folder is enabled, nothing to monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hot folders defined, nothing to monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Target Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output name template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing files in the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Hot Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click here to add a hot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT HAS TAKEN ITS NAME SINCE IT WAS OPENED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT IS GONE FROM ITS FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS SOMEONE STILL HAS IT OPEN FOR WRITING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip existing files in the source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file is incomplete: it stopped changing before it was a whole PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file removed as per the hot folder settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file was properly imposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder mask is a regular expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hot-folder list was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the end of the PDF: the source file may still be written; it last changed at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its unreadable file %1 could not be kept as %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; is not used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source folder is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unable to create output folder &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>&lt;p&gt;Folvane is about to install Acrobat plugin.&lt;/p&gt;&lt;br/&gt;&lt;p&gt;You may be prompted to give administrative privileges to Folvane to perform this operation. Please do so as otherwise the plugin will not be installed.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Please quit Folvane, run Acrobat, open a PDF file and click &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt; in the main menu to start Folvane from Acrobat.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acrobat plugin installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before we start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code is %1, please report this to developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to be used from Acrobat, Folvane needs to install itself as a plugin there. Once done, you can access Folvane directly from the Acrobat menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Adobe Acrobat installations found. Please make sure you have Acrobat installed and associated with PDF files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please allow Folvane to make changes to your system, so it can install the plugins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that no Acrobat is running and you have enough privileges to perform the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins installation updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems with accessing installation configuration file. Make sure you allowed Folvane full access to your computer when prompted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Acrobat(s) you want to use below and click &lt;b&gt;Update Installation&lt;/b&gt; to continue. Make sure that no Acrobats are running during the installation as this will affect the process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the installation operations failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to install extensions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Installation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layout Panel</name>
    <message>
        <source>Booklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp; Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type gaps here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical gaps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumbrixUI</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager is installed; the file is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager is installed; the folder is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main Menu</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bull Eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Translations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No user translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preflight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Page Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Page Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Page Previews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Page Tops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Useful Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>&apos;%1&apos; is the open source document and cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fatal error has occurred, please report it to
%1 with attached log files.
We have opened system folder with logs for you.
%2
%3
Sorry for the inconvenience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset name cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset name cannot be only dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset name cannot begin with a dot: its file would be hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset name cannot hold &quot;/&quot; or a null character: no file name can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete preset &apos;%1&apos;?

This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to update preset &apos;%1&apos; with the current layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t parse xml file with sheet presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sheet size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new preset with the current layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display one page in row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display two pages in row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error deleting preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting to file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file &apos;%1&apos;, 
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error making the test package in &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error renaming preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to make user-editable sheets presets file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane is busy with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating imposed document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart Folvane to activate the new language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for the task to complete or cancel it before quiting the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings of preset &apos;%1&apos; could not be read and were reset to their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch sheet orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target preset already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file &apos;%1&apos; changed on disk since it was opened; reopen it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preset uses negative trim box offsets which are no longer supported.

The offsets were reset to zero.

Check the &apos;Override Boxes&apos; section of the &apos;Source&apos; page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preset uses old legacy &apos;Booklet&apos; layout which is not supported anymore.

Please adjust the preset with new &apos;Booklet&apos; layout and re-save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preset uses page scaling factor which is not supported.

Please adjust the preset and re-save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preset uses unknown or unsupported content placement mode.

Check the &apos;Content placement&apos; and &apos;Margins&apos; parameters on the &apos;Sheet&apos; page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to rename preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown fatal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update selected preset with the current layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update with current layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{cols}x{rows} grid copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{cols}x{rows} pages grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{cols}x{rows} spreads grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{cols}x{rows}+{ecols}x{erows} pages grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Marks Panel</name>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backs Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booklet-specific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Page side</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bull Eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK + Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered horizontal</source>
        <comment>Location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered vertical</source>
        <comment>Location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collating Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collating marks require booklet layout with signatures enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Bar (Auto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Bar (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop &amp;&amp; Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable duplex printing to use the feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File {filename}, imposed on {date} {time}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip on backs in duplex mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip upside down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fronts Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap Crop Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Page side</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple pages mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open bull eyes folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open color bars folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open custom marks folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open star targets folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside marks only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perforation Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place under pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration</source>
        <comment>Marks Menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative to content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Page side</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip empty pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Page side</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type interval(s) here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dashed lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current date (long format)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current date (short format)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current physical sheet number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current sheet number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current units of measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal gap between grid copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal grid gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imposed page dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list of the document spot colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of grid columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of grid rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of horizontal copies of the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of non-empty pages on the current sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of page copies, if applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of page slots on the current sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of vertical copies of the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original page size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page numbers on the current sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected imposition layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total number of physical sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total number of sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical gap between greed copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical grid gaps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>N-Up Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>%1 (used in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- %1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the source pages have the same size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks if the source pages have the same trim box size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks that color bars and other marks are loaded well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following PDF(s) are declared as strict standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane detected issues with the document you are trying to impose. Please read below and decide on the further steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposition validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates whether Preprocessor had any issues processing input PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates whether source PDF contains unsupported elements (like annotations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates whether source PDFs are of strict standards as PDF/X, PDF/A etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors found in imposition layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No extra information provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source PDF with strict format found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file will be saved as generic PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF annotations found at page(s) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF inputs with strict format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF scanning is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page size validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preflight Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preprocessing done without issues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preprocessor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows whether imposition job has potential issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some imposed pages are out of the sheet margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source PDF contains no unsupported elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These elements are not supported and will not be copied to the output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pages are proportional to page %1, but have a different trim box size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pages have a different trim box size compared to the page %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are scaled to fit the imposition grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported PDF elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preprocessor</name>
    <message>
        <source>%1: &apos;%2&apos; contains invalid character &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is invalid interval token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: empty rules line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: failed to parse &apos;%2&apos; as a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: invalid box %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: need at least two source pages in the document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no pages left after splitting, this is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no real pages added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is negative, this is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is too big, the rules line is considered invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: page %2 has an empty trim box and cannot be resized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: page &apos;%2&apos; in rules is out of range [1; %3].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: page number &apos;%2&apos; is out of range [1; %3].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: page number cannot be 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: script created no pages, this is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: script failed at line %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the angle value &apos;%2&apos; of item %3 is not a multiple of 90.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the cell at column %2 and row %3 goes outside of the crop box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the rules make more than 1000000 pages, this is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected error, please contact support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleed box size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center and Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop box size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For other pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of pages to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N + 1 Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preprocessors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset inside the reference box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once, copy the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once, drop the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages are numbered from 1, use negative page numbers to count from the end. Do not use 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preprocessors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the numbers of pages (separated by space) that you want to keep into the &apos;Rules&apos; field.

Use negative numbers to count pages from the end.

Page intervals are defined with two dots, for example: 1..10 or 2..-2.

Ranges can go backward, for instance -1..1 reverses the document.

Use &apos;Invert&apos; to keep all the pages except the listed ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &apos;Rules&apos; to &apos;10 20 30&apos; to have 10 copies of the first page, 20 copies of the second and 30 copies of third.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Bleeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim box size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use same offset for all sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <comment>Slicing gap</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <comment>Slicing offset</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <comment>Slicing gap</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <comment>Slicing offset</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid box name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid box parameter: need 4 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid content of box &apos;%1&apos;: need to have 4 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid page size (%1, %2): both dimensions must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>need a page object or null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>need a valid box name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <comment>Shuffle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <comment>Shuffle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page cannot be scaled to (%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many pages: at most 1000000 are supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected error, please contact support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preprocessors</name>
    <message>
        <source>Cell Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slicing Grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Absolute path to the folder for imposed files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute path to the presets folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folvane Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Including beta versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify about updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder for imposed files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets folder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run preflight on imposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show developer options (requires restart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify the folder path here that you want to use for all the imposed files. Leave empty to use the last used folder instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units of measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use absolute path or keep empty to use the default folder. Requires restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suffix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet Panel</name>
    <message>
        <source>0°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90° CCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90° CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add trim box around pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backside offset (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backside offset (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable duplex printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip backside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fronts first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fronts first, backs reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal content alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical content alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shuffle Editor</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit front and back sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shuffle Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep fronts and backs together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle layout is deprecated and will be removed in the future updates. Consider using Shuffle preprocessor instead, as you get more options this way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puts even pages at the back of the odd ones in duplex mode. Does nothing in non-duplex mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Step and Repeat Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable duplex printing to separate fronts and backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override number of copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Translation Editor</name>
    <message>
        <source>Are you sure you want to delete the translation? This cannot be undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t clone &quot;%1&quot;: no such translation found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t delete embedded translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t get the path of embedded translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t merge into embedded translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot; to &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: it is an embedded translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: no such translation found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t save embedded translation, please report this to support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting translation &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the cloned translation name and click &quot;Clone&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new translation name and click &quot;Rename&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error cloning translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error deleting translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error merging translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error renaming translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error revealing translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Translation File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; is already used, try choosing a different one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation is not ready to be merged, please report this to support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation is not ready to be saved, please report this to support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an embedded translation and it cannot be edited. However, you can clone it and change the clone instead.

Give the new translation a name and click &quot;Clone&quot; to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This translation is valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translalation Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete translation at &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>embedded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Document loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>%1 %2 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed to check for updates.
Try again later or see logs for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Checking Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while we check for a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to see details of this version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Are Up To Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re using the latest version of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome Page</name>
    <message>
        <source>Drop PDF file here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need Acrobat Plugin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can also select from the list below or &lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;browse&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
