<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>About</name>
    <message>
        <source>%1 (beta)</source>
        <translation>%1 (beta)</translation>
    </message>
    <message>
        <source>About Folvane</source>
        <translation>Acerca de Folvane</translation>
    </message>
    <message>
        <source>Imposition has never been so simple!</source>
        <translation>¡La imposición nunca ha sido tan sencilla!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer.
Batch processing cancelled.</source>
        <translation>&apos;%1&apos; no responde.
Procesamiento por lotes cancelado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not used: %2
Batch processing cancelled.</source>
        <translation>No se usa &apos;%1&apos;: %2
Procesamiento por lotes cancelado.</translation>
    </message>
    <message>
        <source>Another batch is already running</source>
        <translation>Ya hay otro lote en ejecución</translation>
    </message>
    <message>
        <source>Batch Imposition</source>
        <translation>Imposición por lotes</translation>
    </message>
    <message>
        <source>Can&apos;t make a folder for the output beside the target file: %1</source>
        <translation>No se puede crear una carpeta para la salida junto al archivo de destino: %1</translation>
    </message>
    <message>
        <source>Can&apos;t process files</source>
        <translation>No se pueden procesar los archivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Drag and drop source PDF files here.</source>
        <translation>Arrastre y suelte aquí los archivos PDF de origen.</translation>
    </message>
    <message>
        <source>ERROR MOVING THE OUTPUT OF THE FAILED IMPOSITION ASIDE: %1</source>
        <translation>ERROR AL APARTAR LA SALIDA DE LA IMPOSICIÓN FALLIDA: %1</translation>
    </message>
    <message>
        <source>Error reading imposition process</source>
        <translation>Error al leer del proceso de imposición</translation>
    </message>
    <message>
        <source>Error starting batch processing</source>
        <translation>Error al iniciar el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Error writing imposition process</source>
        <translation>Error al escribir en el proceso de imposición</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>el gestor de archivos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Imposition Log</source>
        <translation>Registro de imposición</translation>
    </message>
    <message>
        <source>Imposition process could not enter the folder of its output</source>
        <translation>El proceso de imposición no pudo entrar en la carpeta de su salida</translation>
    </message>
    <message>
        <source>Imposition process could not keep its source, its preset or its outcome open</source>
        <translation>El proceso de imposición no pudo mantener abiertos su origen, su preajuste o su resultado</translation>
    </message>
    <message>
        <source>Imposition process crashed</source>
        <translation>El proceso de imposición se ha bloqueado</translation>
    </message>
    <message>
        <source>Imposition process ended without telling its outcome</source>
        <translation>El proceso de imposición terminó sin comunicar su resultado</translation>
    </message>
    <message>
        <source>Imposition process failed to start</source>
        <translation>El proceso de imposición no se pudo iniciar</translation>
    </message>
    <message>
        <source>Imposition process failed without giving its reason</source>
        <translation>El proceso de imposición falló sin indicar el motivo</translation>
    </message>
    <message>
        <source>Imposition process timed out</source>
        <translation>El proceso de imposición ha agotado el tiempo de espera</translation>
    </message>
    <message>
        <source>Imposition process timed out: it ran longer than %1 and was ended</source>
        <translation>El proceso de imposición ha agotado el tiempo: se ejecutó más de %1 y se ha terminado</translation>
    </message>
    <message>
        <source>Imposition process told it was done but ended with exit code %1</source>
        <translation>El proceso de imposición indicó que había terminado, pero salió con el código %1</translation>
    </message>
    <message>
        <source>Imposition process was stopped</source>
        <translation>El proceso de imposición se ha detenido</translation>
    </message>
    <message>
        <source>Invalid output name template &apos;%1&apos;, it must be empty or contain &apos;{name}&apos; placeholder.
Batch processing cancelled.</source>
        <translation>Plantilla de nombre de salida &apos;%1&apos; no válida: debe estar vacía o contener el marcador &apos;{name}&apos;.
Procesamiento por lotes cancelado.</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Nombre de salida</translation>
    </message>
    <message>
        <source>Output folder is not selected.

Select the output folder, so the software knows where to put the imposed files.</source>
        <translation>No se ha seleccionado la carpeta de salida.

Seleccione la carpeta de salida para que el programa sepa dónde guardar los archivos impuestos.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Preset file can&apos;t be read: %1</source>
        <translation>No se puede leer el archivo del preajuste: %1</translation>
    </message>
    <message>
        <source>Preset file does not exist</source>
        <translation>El archivo del preajuste no existe</translation>
    </message>
    <message>
        <source>Preset file is not a regular file</source>
        <translation>El archivo del preajuste no es un archivo normal</translation>
    </message>
    <message>
        <source>Preset file: %1</source>
        <translation>Archivo del preajuste: %1</translation>
    </message>
    <message>
        <source>Preset is not selected.

You need a preset to batch-process the files. Create one if you don&apos;t have them, then select it here.</source>
        <translation>No se ha seleccionado ningún preajuste.

Necesita un preajuste para procesar los archivos por lotes. Cree uno si no tiene ninguno y selecciónelo aquí.</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar seleccionado</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Seleccionar carpeta de salida</translation>
    </message>
    <message>
        <source>Source Files</source>
        <translation>Archivos de origen</translation>
    </message>
    <message>
        <source>Source file can&apos;t be read: %1</source>
        <translation>No se puede leer el archivo de origen: %1</translation>
    </message>
    <message>
        <source>Source file changed during the imposition</source>
        <translation>El archivo de origen cambió durante la imposición</translation>
    </message>
    <message>
        <source>Source file does not exist</source>
        <translation>El archivo de origen no existe</translation>
    </message>
    <message>
        <source>Source file is not a regular file</source>
        <translation>El archivo de origen no es un archivo normal</translation>
    </message>
    <message>
        <source>Source file list is empty. Nothing to process.
Batch processing cancelled.</source>
        <translation>La lista de archivos de origen está vacía. No hay nada que procesar.
Procesamiento por lotes cancelado.</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Archivo de origen: %1</translation>
    </message>
    <message>
        <source>Start Processing</source>
        <translation>Iniciar proceso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Target file already exists and is protected from writing</source>
        <translation>El archivo de destino ya existe y está protegido contra escritura</translation>
    </message>
    <message>
        <source>Target file can&apos;t be written: %1</source>
        <translation>No se puede escribir el archivo de destino: %1</translation>
    </message>
    <message>
        <source>Target file is missing, empty or cannot be opened</source>
        <translation>El archivo de destino falta, está vacío o no se puede abrir</translation>
    </message>
    <message>
        <source>Target file is not configured</source>
        <translation>No se ha configurado el archivo de destino</translation>
    </message>
    <message>
        <source>Target file is the same as the source file</source>
        <translation>El archivo de destino es el mismo que el de origen</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Archivo de destino: %1</translation>
    </message>
    <message>
        <source>The folder of the output was moved or replaced during the imposition: the output is not used</source>
        <translation>La carpeta de la salida se movió o se sustituyó durante la imposición: no se usa la salida</translation>
    </message>
    <message>
        <source>The job was stopped while its files did not answer</source>
        <translation>El trabajo se detuvo mientras sus archivos no respondían</translation>
    </message>
    <message>
        <source>The output could not take the target file&apos;s place: %1</source>
        <translation>La salida no pudo ocupar el lugar del archivo de destino: %1</translation>
    </message>
    <message>
        <source>The output of the failed imposition was moved aside to: %1</source>
        <translation>La salida de la imposición fallida se ha apartado en: %1</translation>
    </message>
    <message>
        <source>The output took the target file&apos;s place, but its folder could not be flushed to the disk: %1</source>
        <translation>La salida ocupó el lugar del archivo de destino, pero su carpeta no se pudo volcar al disco: %1</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job does not answer; it was ended, and the job with it</source>
        <translation>El proceso auxiliar del programa que ejecutaba el trabajo no responde; se ha finalizado, y el trabajo con él</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did</source>
        <translation>El proceso auxiliar del programa que ejecutaba el trabajo terminó antes que el trabajo</translation>
    </message>
    <message>
        <source>The program&apos;s helper process that ran the job ended before the job did; the job runs once more</source>
        <translation>El proceso auxiliar del programa que ejecutaba el trabajo terminó antes que el trabajo; el trabajo se ejecuta una vez más</translation>
    </message>
    <message>
        <source>Unable to create output directory &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>No se puede crear la carpeta de salida &apos;%1&apos;.
Procesamiento por lotes cancelado.</translation>
    </message>
    <message>
        <source>Unable to find preset at &apos;%1&apos;.
Batch processing cancelled.</source>
        <translation>No se encuentra el preajuste en &apos;%1&apos;.
Procesamiento por lotes cancelado.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>¡ADVERTENCIA!</translation>
    </message>
    <message>
        <source>the source was damaged and repaired; check the output</source>
        <translation>el origen estaba dañado y se reparó; revise la salida</translation>
    </message>
</context>
<context>
    <name>Booklet Layout</name>
    <message>
        <source>16-up</source>
        <translation>16 por cara</translation>
    </message>
    <message>
        <source>2-up</source>
        <translation>2 por cara</translation>
    </message>
    <message>
        <source>32-up</source>
        <translation>32 por cara</translation>
    </message>
    <message>
        <source>4-up</source>
        <translation>4 por cara</translation>
    </message>
    <message>
        <source>8-up</source>
        <translation>8 por cara</translation>
    </message>
    <message>
        <source>Add extra pages</source>
        <translation>Añadir páginas adicionales</translation>
    </message>
    <message>
        <source>Booklet type</source>
        <translation>Tipo de cuadernillo</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Collating marks moved to the Marks panel</source>
        <translation>Las marcas de alzado están ahora en el panel Marcas</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Fold signature in parts</source>
        <translation>Plegar el pliego por partes</translation>
    </message>
    <message>
        <source>Folding</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Move fillers to the middle</source>
        <translation>Mover las páginas de relleno al centro</translation>
    </message>
    <message>
        <source>Page Creep</source>
        <translation>Desplazamiento de páginas</translation>
    </message>
    <message>
        <source>Part size</source>
        <translation>Tamaño de la parte</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Scale (move inner edge)</source>
        <translation>Escalar (mover el borde interior)</translation>
    </message>
    <message>
        <source>Scale (move outer edge)</source>
        <translation>Escalar (mover el borde exterior)</translation>
    </message>
    <message>
        <source>Sheetwise</source>
        <translation>Tira y retira</translation>
    </message>
    <message>
        <source>Shift (move both edges)</source>
        <translation>Desplazar (mover ambos bordes)</translation>
    </message>
    <message>
        <source>Shift inner pages</source>
        <translation>Desplazar páginas interiores</translation>
    </message>
    <message>
        <source>Shift outer pages</source>
        <translation>Desplazar páginas exteriores</translation>
    </message>
    <message>
        <source>Signature size</source>
        <translation>Tamaño del pliego</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>Pliegos</translation>
    </message>
    <message>
        <source>Work &amp; Tumble</source>
        <translation>Tira y retira de pinza</translation>
    </message>
    <message>
        <source>Work &amp; Turn</source>
        <translation>Tira y retira de costado</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>pliego</translation>
    </message>
    <message>
        <source>sheets</source>
        <translation>pliegos</translation>
    </message>
</context>
<context>
    <name>Creep Calculator Popup</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Interiores</translation>
    </message>
    <message>
        <source>Inner creep</source>
        <translation>Desplazamiento interior</translation>
    </message>
    <message>
        <source>Most shifted pages</source>
        <translation>Páginas más desplazadas</translation>
    </message>
    <message>
        <source>Number of pages in signature</source>
        <translation>Páginas por pliego</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Exteriores</translation>
    </message>
    <message>
        <source>Outer creep</source>
        <translation>Desplazamiento exterior</translation>
    </message>
    <message>
        <source>Page Creep Calculator</source>
        <translation>Calculadora de desplazamiento de páginas</translation>
    </message>
    <message>
        <source>Paper thickness</source>
        <translation>Grosor del papel</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Total creep</source>
        <translation>Desplazamiento total</translation>
    </message>
</context>
<context>
    <name>Cut Stack Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Cuadrícula automática</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Deep, Down, Right</source>
        <translation>Profundidad, abajo, derecha</translation>
    </message>
    <message>
        <source>Deep, Right, Down</source>
        <translation>Profundidad, derecha, abajo</translation>
    </message>
    <message>
        <source>Down to up</source>
        <translation>De abajo arriba</translation>
    </message>
    <message>
        <source>Down, Deep, Right</source>
        <translation>Abajo, profundidad, derecha</translation>
    </message>
    <message>
        <source>Down, Right, Deep</source>
        <translation>Abajo, derecha, profundidad</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Reglas de giro</translation>
    </message>
    <message>
        <source>Pages flow</source>
        <translation>Orden de las páginas</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Right, Deep, Down</source>
        <translation>Derecha, profundidad, abajo</translation>
    </message>
    <message>
        <source>Right, Down, Deep</source>
        <translation>Derecha, abajo, profundidad</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Girar las páginas 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
</context>
<context>
    <name>Dutch Cut Layout</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Align Last</source>
        <translation>Alinear el último</translation>
    </message>
    <message>
        <source>Align extra block</source>
        <translation>Alinear bloque adicional</translation>
    </message>
    <message>
        <source>Automatic grid</source>
        <translation>Cuadrícula automática</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Cut stack mode</source>
        <translation>Modo de corte y apilado</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Extra block flipping rules</source>
        <translation>Reglas de giro del bloque adicional</translation>
    </message>
    <message>
        <source>Extra columns</source>
        <translation>Columnas adicionales</translation>
    </message>
    <message>
        <source>Extra rows</source>
        <translation>Filas adicionales</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lejos</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Reglas de giro</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Page copies</source>
        <translation>Copias de página</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Girar las páginas 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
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
        <translation>%1: los archivos de un trabajo no responden; los trabajos de la carpeta continuarán cuando respondan</translation>
    </message>
    <message>
        <source>%1: the program&apos;s helper process does not answer; monitoring resumes when it does</source>
        <translation>%1: el proceso auxiliar del programa no responde; la vigilancia se reanudará cuando responda</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be listed now; monitoring resumes when it can</source>
        <translation>%1: ahora no se puede listar la carpeta de origen &apos;%2&apos;; la vigilancia se reanudará cuando se pueda</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; cannot be read (%3); monitoring resumes when it can</source>
        <translation>%1: no se puede leer la carpeta de origen &apos;%2&apos; (%3); la vigilancia se reanudará cuando se pueda</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; does not answer; monitoring resumes when it does</source>
        <translation>%1: la carpeta de origen &apos;%2&apos; no responde; la vigilancia se reanudará cuando responda</translation>
    </message>
    <message>
        <source>%1: the source folder &apos;%2&apos; is missing; monitoring resumes when it is back</source>
        <translation>%1: falta la carpeta de origen &apos;%2&apos;; la vigilancia se reanudará cuando vuelva</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation>&apos;%1&apos; no responde</translation>
    </message>
    <message>
        <source>- new target: %1</source>
        <translation>- destino nuevo: %1</translation>
    </message>
    <message>
        <source>- original target: %1</source>
        <translation>- destino original: %1</translation>
    </message>
    <message>
        <source>Another file took the source&apos;s name meanwhile; the file the name held before is kept as %1</source>
        <translation>Otro archivo ha tomado entretanto el nombre del origen; el archivo que tenía ese nombre se conserva como %1</translation>
    </message>
    <message>
        <source>Can&apos;t find a free target name</source>
        <translation>No se encuentra un nombre de destino libre</translation>
    </message>
    <message>
        <source>Changing target file name to avoid overwriting:</source>
        <translation>Se cambia el nombre del archivo de destino para no sobrescribir:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Create Hot Folder</source>
        <translation>Crear carpeta vigilada</translation>
    </message>
    <message>
        <source>Delay before processing, sec</source>
        <translation>Espera antes de procesar, s</translation>
    </message>
    <message>
        <source>Delete files in the source folder after processing</source>
        <translation>Eliminar los archivos de la carpeta de origen tras procesarlos</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>ERROR REMOVING THE SOURCE FILE!</source>
        <translation>¡ERROR AL ELIMINAR EL ARCHIVO DE ORIGEN!</translation>
    </message>
    <message>
        <source>Enable this hot folder</source>
        <translation>Activar esta carpeta vigilada</translation>
    </message>
    <message>
        <source>Error in &apos;%1&apos;: %2</source>
        <translation>Error en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Hot Folder %1</source>
        <translation>Carpeta vigilada %1</translation>
    </message>
    <message>
        <source>Hot Folders</source>
        <translation>Carpetas vigiladas</translation>
    </message>
    <message>
        <source>Hot Folders Error</source>
        <translation>Error de carpetas vigiladas</translation>
    </message>
    <message>
        <source>Hot folder name</source>
        <translation>Nombre de la carpeta vigilada</translation>
    </message>
    <message>
        <source>Imposition log</source>
        <translation>Registro de imposición</translation>
    </message>
    <message>
        <source>Look for local presets in files like source.pdf.fvPreset</source>
        <translation>Buscar preajustes locales en archivos como source.pdf.fvPreset</translation>
    </message>
    <message>
        <source>Monitor Folders</source>
        <translation>Vigilar carpetas</translation>
    </message>
    <message>
        <source>Monitoring hot folders...
Put a PDF file to a hot folder to begin</source>
        <translation>Supervisando las carpetas vigiladas...
Coloque un archivo PDF en una carpeta vigilada para empezar</translation>
    </message>
    <message>
        <source>No hot folder is enabled, nothing to monitor</source>
        <translation>No hay ninguna carpeta vigilada activada; no hay nada que vigilar</translation>
    </message>
    <message>
        <source>No hot folders defined, nothing to monitor</source>
        <translation>No hay carpetas vigiladas definidas; no hay nada que vigilar</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>Abrir carpeta de origen</translation>
    </message>
    <message>
        <source>Open Target Folder</source>
        <translation>Abrir carpeta de destino</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Output name template</source>
        <translation>Plantilla del nombre de salida</translation>
    </message>
    <message>
        <source>Overwrite existing files in the output folder</source>
        <translation>Sobrescribir los archivos existentes en la carpeta de salida</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Remove Hot Folder</source>
        <translation>Quitar carpeta vigilada</translation>
    </message>
    <message>
        <source>Right click here to add a hot folder</source>
        <translation>Haga clic derecho aquí para añadir una carpeta vigilada</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT HAS TAKEN ITS NAME SINCE IT WAS OPENED</source>
        <translation>EL ARCHIVO DE ORIGEN NO SE HA ELIMINADO PORQUE OTRO ARCHIVO U OTRA VERSIÓN DE ÉL HA TOMADO SU NOMBRE DESDE QUE SE ABRIÓ</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT IS GONE FROM ITS FOLDER</source>
        <translation>EL ARCHIVO DE ORIGEN NO SE HA ELIMINADO PORQUE YA NO ESTÁ EN SU CARPETA</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED</source>
        <translation>EL ARCHIVO DE ORIGEN NO SE HA ELIMINADO PORQUE ESTABA DAÑADO Y SE REPARÓ</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS SOMEONE STILL HAS IT OPEN FOR WRITING</source>
        <translation>EL ARCHIVO DE ORIGEN NO SE HA ELIMINADO PORQUE ALGUIEN LO TIENE ABIERTO PARA ESCRITURA</translation>
    </message>
    <message>
        <source>SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED</source>
        <translation>EL ARCHIVO DE ORIGEN NO SE HA ELIMINADO PORQUE LA IMPOSICIÓN HA FALLADO</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Seleccionar carpeta de salida</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>Seleccionar carpeta de origen</translation>
    </message>
    <message>
        <source>Skip existing files in the source folder</source>
        <translation>Omitir los archivos ya presentes en la carpeta de origen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Source file is incomplete: it stopped changing before it was a whole PDF</source>
        <translation>El archivo de origen está incompleto: dejó de cambiar antes de ser un PDF completo</translation>
    </message>
    <message>
        <source>Source file mask</source>
        <translation>Máscara de archivos de origen</translation>
    </message>
    <message>
        <source>Source file removed as per the hot folder settings</source>
        <translation>Archivo de origen eliminado según los ajustes de la carpeta vigilada</translation>
    </message>
    <message>
        <source>Source file was properly imposed</source>
        <translation>El archivo de origen se impuso correctamente</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Source folder mask is a regular expression</source>
        <translation>La máscara de la carpeta de origen es una expresión regular</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>The hot-folder list was not saved: %1</source>
        <translation>No se ha guardado la lista de carpetas vigiladas: %1</translation>
    </message>
    <message>
        <source>The source file is kept as %1</source>
        <translation>El archivo de origen se conserva como %1</translation>
    </message>
    <message>
        <source>Waiting for the end of the PDF: the source file may still be written; it last changed at %1</source>
        <translation>Esperando el final del PDF: puede que el archivo de origen aún se esté escribiendo; cambió por última vez a las %1</translation>
    </message>
    <message>
        <source>its unreadable file %1 could not be kept as %2: %3</source>
        <translation>su archivo ilegible %1 no se pudo conservar como %2: %3</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>la carpeta de salida &apos;%1&apos; no existe</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; is not used: %2</source>
        <translation>no se usa la carpeta de salida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not found</source>
        <translation>no se encuentra el preajuste &apos;%1&apos;</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not used: %2</source>
        <translation>no se usa el preajuste &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>preset is not selected</source>
        <translation>no se ha seleccionado ningún preajuste</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; does not exist</source>
        <translation>la carpeta de origen &apos;%1&apos; no existe</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not a folder</source>
        <translation>el origen &apos;%1&apos; no es una carpeta</translation>
    </message>
    <message>
        <source>source folder &apos;%1&apos; is not used: %2</source>
        <translation>no se usa la carpeta de origen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>source folder is empty</source>
        <translation>no se ha indicado la carpeta de origen</translation>
    </message>
    <message>
        <source>unable to create output folder &apos;%1&apos;</source>
        <translation>no se puede crear la carpeta de salida &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>&lt;p&gt;Folvane is about to install Acrobat plugin.&lt;/p&gt;&lt;br/&gt;&lt;p&gt;You may be prompted to give administrative privileges to Folvane to perform this operation. Please do so as otherwise the plugin will not be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Folvane va a instalar el complemento de Acrobat.&lt;/p&gt;&lt;br/&gt;&lt;p&gt;Es posible que se le pidan privilegios de administrador para Folvane. Concédalos; de lo contrario, el complemento no se instalará.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please quit Folvane, run Acrobat, open a PDF file and click &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt; in the main menu to start Folvane from Acrobat.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Salga de Folvane, abra Acrobat, abra un archivo PDF y pulse &lt;b&gt;Imposition-&amp;gt;Impose...&lt;/b&gt; en el menú principal para iniciar Folvane desde Acrobat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Acrobat plugin installer</source>
        <translation>Instalador del complemento de Acrobat</translation>
    </message>
    <message>
        <source>Authorization error</source>
        <translation>Error de autorización</translation>
    </message>
    <message>
        <source>Before we start</source>
        <translation>Antes de empezar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Error code is %1, please report this to developers</source>
        <translation>El código de error es %1; comuníquelo a los desarrolladores</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>In order to be used from Acrobat, Folvane needs to install itself as a plugin there. Once done, you can access Folvane directly from the Acrobat menu.</source>
        <translation>Para usarse desde Acrobat, Folvane debe instalarse allí como complemento. Hecho esto, podrá abrir Folvane directamente desde el menú de Acrobat.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>La instalación ha fallado</translation>
    </message>
    <message>
        <source>No Adobe Acrobat installations found. Please make sure you have Acrobat installed and associated with PDF files.</source>
        <translation>No se ha encontrado ninguna instalación de Adobe Acrobat. Compruebe que Acrobat está instalado y asociado a los archivos PDF.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please allow Folvane to make changes to your system, so it can install the plugins.</source>
        <translation>Permita que Folvane haga cambios en el sistema para que pueda instalar los complementos.</translation>
    </message>
    <message>
        <source>Please contact the developers.</source>
        <translation>Póngase en contacto con los desarrolladores.</translation>
    </message>
    <message>
        <source>Please make sure that no Acrobat is running and you have enough privileges to perform the operation.</source>
        <translation>Asegúrese de que Acrobat no esté en ejecución y de que tiene permisos suficientes para realizar la operación.</translation>
    </message>
    <message>
        <source>Plugins installation updated</source>
        <translation>Instalación de complementos actualizada</translation>
    </message>
    <message>
        <source>Problems with accessing installation configuration file. Make sure you allowed Folvane full access to your computer when prompted.</source>
        <translation>Hay problemas para acceder al archivo de configuración de la instalación. Asegúrese de haber concedido a Folvane acceso completo al equipo cuando se le solicitó.</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>Salir de Folvane</translation>
    </message>
    <message>
        <source>Select the Acrobat(s) you want to use below and click &lt;b&gt;Update Installation&lt;/b&gt; to continue. Make sure that no Acrobats are running during the installation as this will affect the process.</source>
        <translation>Seleccione abajo los Acrobat que quiere usar y pulse &lt;b&gt;Actualizar instalación&lt;/b&gt; para continuar. Asegúrese de que ningún Acrobat esté abierto durante la instalación, ya que afectaría al proceso.</translation>
    </message>
    <message>
        <source>Some of the installation operations failed</source>
        <translation>Algunas operaciones de instalación han fallado</translation>
    </message>
    <message>
        <source>Unable to install extensions.</source>
        <translation>No se pueden instalar las extensiones.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Update Installation</source>
        <translation>Actualizar instalación</translation>
    </message>
</context>
<context>
    <name>Layout Panel</name>
    <message>
        <source>Booklet</source>
        <translation>Folleto</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Cut Stack</source>
        <translation>Corte y apilado</translation>
    </message>
    <message>
        <source>Dutch Cut</source>
        <translation>Corte holandés</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Horizontal gap</source>
        <translation>Espacio horizontal</translation>
    </message>
    <message>
        <source>Horizontal gaps</source>
        <translation>Espacios horizontales</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Multiple Copies</source>
        <translation>Varias copias</translation>
    </message>
    <message>
        <source>N-Up</source>
        <translation>N por pliego</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Reordenación</translation>
    </message>
    <message>
        <source>Step &amp; Repeat</source>
        <translation>Paso y repetición</translation>
    </message>
    <message>
        <source>Type gaps here</source>
        <translation>Escriba aquí los espacios</translation>
    </message>
    <message>
        <source>Vertical gap</source>
        <translation>Espacio vertical</translation>
    </message>
    <message>
        <source>Vertical gaps</source>
        <translation>Espacios verticales</translation>
    </message>
</context>
<context>
    <name>LumbrixUI</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No file manager is installed; the file is %1</source>
        <translation>No hay ningún gestor de archivos instalado; el archivo está en %1</translation>
    </message>
    <message>
        <source>No file manager is installed; the folder is %1</source>
        <translation>No hay ningún gestor de archivos instalado; la carpeta está en %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>Main Menu</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Batch Processing...</source>
        <translation>Procesamiento por lotes...</translation>
    </message>
    <message>
        <source>Bull Eyes</source>
        <translation>Dianas</translation>
    </message>
    <message>
        <source>Check For Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Close PDF</source>
        <translation>Cerrar PDF</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>Barras de color</translation>
    </message>
    <message>
        <source>Community Translations</source>
        <translation>Traducciones de la comunidad</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Custom Marks</source>
        <translation>Marcas personalizadas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Edit Translations...</source>
        <translation>Editar traducciones...</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar preajuste</translation>
    </message>
    <message>
        <source>Export Preset...</source>
        <translation>Exportar preajuste...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folvane Presets</source>
        <translation>Preajustes de Folvane</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Generar PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Hot Folders...</source>
        <translation>Carpetas vigiladas...</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar preajuste</translation>
    </message>
    <message>
        <source>Import Preset...</source>
        <translation>Importar preajuste...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>No user translations</source>
        <translation>No hay traducciones propias</translation>
    </message>
    <message>
        <source>Open PDF...</source>
        <translation>Abrir PDF...</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Open System Folder</source>
        <translation>Abrir carpeta del sistema</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Preflight</source>
        <translation>Verificación previa</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Preajustes...</translation>
    </message>
    <message>
        <source>Quit Folvane</source>
        <translation>Salir de Folvane</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Save PDF Document</source>
        <translation>Guardar documento PDF</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Show Page Frames</source>
        <translation>Mostrar marcos de página</translation>
    </message>
    <message>
        <source>Show Page Numbers</source>
        <translation>Mostrar números de página</translation>
    </message>
    <message>
        <source>Show Page Previews</source>
        <translation>Mostrar vistas previas de página</translation>
    </message>
    <message>
        <source>Show Page Tops</source>
        <translation>Mostrar la cabeza de las páginas</translation>
    </message>
    <message>
        <source>Star Targets</source>
        <translation>Estrellas de registro</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Useful Folders</source>
        <translation>Carpetas útiles</translation>
    </message>
    <message>
        <source>User Translations</source>
        <translation>Traducciones propias</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>&apos;%1&apos; is the open source document and cannot be replaced.</source>
        <translation>&apos;%1&apos; es el documento de origen abierto y no se puede reemplazar.</translation>
    </message>
    <message>
        <source>A fatal error has occurred, please report it to
%1 with attached log files.
We have opened system folder with logs for you.
%2
%3
Sorry for the inconvenience.</source>
        <translation>Se ha producido un error grave; comuníquelo a
%1 adjuntando los archivos de registro.
Hemos abierto la carpeta del sistema con los registros.
%2
%3
Disculpe las molestias.</translation>
    </message>
    <message>
        <source>A preset name cannot be empty</source>
        <translation>El nombre de un preajuste no puede estar vacío</translation>
    </message>
    <message>
        <source>A preset name cannot be only dots</source>
        <translation>El nombre de un preajuste no puede constar solo de puntos</translation>
    </message>
    <message>
        <source>A preset name cannot begin with a dot: its file would be hidden</source>
        <translation>El nombre de un preajuste no puede empezar por un punto: su archivo quedaría oculto</translation>
    </message>
    <message>
        <source>A preset name cannot hold &quot;/&quot; or a null character: no file name can</source>
        <translation>El nombre de un preajuste no puede contener &quot;/&quot; ni un carácter nulo: ningún nombre de archivo puede</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Aplicar preajuste</translation>
    </message>
    <message>
        <source>Are you sure you want to delete preset &apos;%1&apos;?

This cannot be undone.</source>
        <translation>¿Seguro que desea eliminar el preajuste «%1»?

Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to update preset &apos;%1&apos; with the current layout?</source>
        <translation>¿Seguro que desea actualizar el preajuste «%1» con el diseño actual?</translation>
    </message>
    <message>
        <source>Can&apos;t find preset file</source>
        <translation>No se encuentra el archivo del preajuste</translation>
    </message>
    <message>
        <source>Can&apos;t parse xml file with sheet presets</source>
        <translation>No se puede analizar el archivo XML de preajustes de pliegos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change sheet size</source>
        <translation>Cambiar tamaño del pliego</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Create new preset with the current layout</source>
        <translation>Crear un preajuste nuevo con el diseño actual</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete selected preset</source>
        <translation>Eliminar el preajuste seleccionado</translation>
    </message>
    <message>
        <source>Deleting Preset</source>
        <translation>Eliminación del preajuste</translation>
    </message>
    <message>
        <source>Display one page in row</source>
        <translation>Mostrar un pliego por fila</translation>
    </message>
    <message>
        <source>Display two pages in row</source>
        <translation>Mostrar dos pliegos por fila</translation>
    </message>
    <message>
        <source>Error deleting preset</source>
        <translation>Error al eliminar el preajuste</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Descripción del error:</translation>
    </message>
    <message>
        <source>Error exporting to file &apos;%1&apos;</source>
        <translation>Error al exportar al archivo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Error loading file &apos;%1&apos;, 
%2</source>
        <translation>Error al cargar el archivo &apos;%1&apos;, 
%2</translation>
    </message>
    <message>
        <source>Error making the test package in &apos;%1&apos;</source>
        <translation>Error al crear el paquete de prueba en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Error renaming preset</source>
        <translation>Error al cambiar el nombre del preajuste</translation>
    </message>
    <message>
        <source>Error saving preset</source>
        <translation>Error al guardar el preajuste</translation>
    </message>
    <message>
        <source>Exporting PDF</source>
        <translation>Exportando PDF</translation>
    </message>
    <message>
        <source>Failed to make user-editable sheets presets file: %1</source>
        <translation>No se pudo crear el archivo editable de preajustes de pliegos: %1</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>el gestor de archivos</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Folvane is busy with %1</source>
        <translation>Folvane está ocupado con: %1</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>Generar PDF</translation>
    </message>
    <message>
        <source>Generating imposed document</source>
        <translation>Generando el documento impuesto</translation>
    </message>
    <message>
        <source>Imposition Presets</source>
        <translation>Preajustes de imposición</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Cargar preajuste</translation>
    </message>
    <message>
        <source>Open PDF Document</source>
        <translation>Abrir documento PDF</translation>
    </message>
    <message>
        <source>PDF Documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>PDF generation failed</source>
        <translation>No se pudo generar el PDF</translation>
    </message>
    <message>
        <source>Please restart Folvane to activate the new language</source>
        <translation>Reinicie Folvane para activar el nuevo idioma</translation>
    </message>
    <message>
        <source>Please wait for the task to complete or cancel it before quiting the application</source>
        <translation>Espere a que termine la tarea o cancélela antes de salir de la aplicación</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Reset Layout</source>
        <translation>Restablecer diseño</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Pliego %1</translation>
    </message>
    <message>
        <source>Some settings of preset &apos;%1&apos; could not be read and were reset to their defaults.</source>
        <translation>Algunos ajustes del preajuste &apos;%1&apos; no se pudieron leer y se restablecieron a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Switch sheet orientation</source>
        <translation>Cambiar orientación del pliego</translation>
    </message>
    <message>
        <source>Target preset already exists</source>
        <translation>El preajuste de destino ya existe</translation>
    </message>
    <message>
        <source>The export was cancelled: nothing was written.</source>
        <translation>Se canceló la exportación: no se escribió nada.</translation>
    </message>
    <message>
        <source>The source file &apos;%1&apos; changed on disk since it was opened; reopen it.</source>
        <translation>El archivo de origen &apos;%1&apos; ha cambiado en el disco desde que se abrió; vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>This preset uses negative trim box offsets which are no longer supported.

The offsets were reset to zero.

Check the &apos;Override Boxes&apos; section of the &apos;Source&apos; page.</source>
        <translation>Este preajuste usa desplazamientos negativos del cuadro de acabado, que ya no se admiten.

Los desplazamientos se han restablecido a cero.

Revise la sección &apos;Sustituir cuadros&apos; de la página &apos;Origen&apos;.</translation>
    </message>
    <message>
        <source>This preset uses old legacy &apos;Booklet&apos; layout which is not supported anymore.

Please adjust the preset with new &apos;Booklet&apos; layout and re-save it.</source>
        <translation>Este preajuste usa el antiguo diseño &apos;Folleto&apos;, que ya no se admite.

Ajuste el preajuste con el nuevo diseño &apos;Folleto&apos; y vuelva a guardarlo.</translation>
    </message>
    <message>
        <source>This preset uses page scaling factor which is not supported.

Please adjust the preset and re-save it.</source>
        <translation>Este preajuste usa un factor de escala de página, que no se admite.

Ajuste el preajuste y vuelva a guardarlo.</translation>
    </message>
    <message>
        <source>This preset uses unknown or unsupported content placement mode.

Check the &apos;Content placement&apos; and &apos;Margins&apos; parameters on the &apos;Sheet&apos; page.</source>
        <translation>Este preajuste usa un modo de colocación del contenido desconocido o no admitido.

Revise los parámetros &apos;Colocación del contenido&apos; y &apos;Márgenes&apos; de la página &apos;Pliego&apos;.</translation>
    </message>
    <message>
        <source>Unable to remove preset file</source>
        <translation>No se puede eliminar el archivo del preajuste</translation>
    </message>
    <message>
        <source>Unable to rename preset</source>
        <translation>No se puede cambiar el nombre del preajuste</translation>
    </message>
    <message>
        <source>Unknown fatal error</source>
        <translation>Error grave desconocido</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Sin título %1</translation>
    </message>
    <message>
        <source>Update selected preset with the current layout</source>
        <translation>Actualizar el preajuste seleccionado con el diseño actual</translation>
    </message>
    <message>
        <source>Update with current layout</source>
        <translation>Actualizar con el diseño actual</translation>
    </message>
    <message>
        <source>Updating Preset</source>
        <translation>Actualización del preajuste</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom to page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>no presets</source>
        <translation>no hay preajustes</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>páginas</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>casilla</translation>
    </message>
    <message>
        <source>slots</source>
        <translation>casillas</translation>
    </message>
    <message>
        <source>{cols}x{rows} grid copies</source>
        <translation>copias de la cuadrícula {cols}x{rows}</translation>
    </message>
    <message>
        <source>{cols}x{rows} pages grid</source>
        <translation>cuadrícula de {cols}x{rows} páginas</translation>
    </message>
    <message>
        <source>{cols}x{rows} spreads grid</source>
        <translation>cuadrícula de {cols}x{rows} pliegos</translation>
    </message>
    <message>
        <source>{cols}x{rows}+{ecols}x{erows} pages grid</source>
        <translation>cuadrícula de {cols}x{rows}+{ecols}x{erows} páginas</translation>
    </message>
</context>
<context>
    <name>Marks Panel</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>A lo largo de</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Angle Mark</source>
        <translation>Marca de escuadra</translation>
    </message>
    <message>
        <source>Backs Only</source>
        <translation>Solo dorsos</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Booklet-specific</source>
        <translation>Específicas de folleto</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Ambas caras</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Location</comment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Page side</comment>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Bull Eye</source>
        <translation>Diana</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK + Spot</source>
        <translation>CMYK + directos</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Centered horizontal</source>
        <comment>Location</comment>
        <translation>Centrado horizontal</translation>
    </message>
    <message>
        <source>Centered vertical</source>
        <comment>Location</comment>
        <translation>Centrado vertical</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Collating Marks</source>
        <translation>Marcas de alzado</translation>
    </message>
    <message>
        <source>Collating marks require booklet layout with signatures enabled.</source>
        <translation>Las marcas de alzado requieren el diseño de folleto con pliegos activados.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color Bar (Auto)</source>
        <translation>Barra de color (automática)</translation>
    </message>
    <message>
        <source>Color Bar (PDF)</source>
        <translation>Barra de color (PDF)</translation>
    </message>
    <message>
        <source>Color Bars</source>
        <translation>Barras de color</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>Crop &amp;&amp; Fold</source>
        <translation>Corte y plegado</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Custom Mark</source>
        <translation>Marca personalizada</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Enable duplex printing to use the feature</source>
        <translation>Active la impresión a doble cara para usar esta función</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lejos</translation>
    </message>
    <message>
        <source>File {filename}, imposed on {date} {time}</source>
        <translation>Archivo {filename}, imposición del {date} {time}</translation>
    </message>
    <message>
        <source>Flip on backs in duplex mode</source>
        <translation>Voltear en los dorsos en modo doble cara</translation>
    </message>
    <message>
        <source>Flip upside down</source>
        <translation>Invertir verticalmente</translation>
    </message>
    <message>
        <source>Folding Marks</source>
        <translation>Marcas de plegado</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Fronts Only</source>
        <translation>Solo frentes</translation>
    </message>
    <message>
        <source>Gap Crop Marks</source>
        <translation>Marcas de corte en calles</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertidas</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Location</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Page side</comment>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>Izquierda abajo</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>Izquierda arriba</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Multiple pages mark</source>
        <translation>Marca de varias páginas</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>Sin marcas</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Open bull eyes folder</source>
        <translation>Abrir la carpeta de ojos de buey</translation>
    </message>
    <message>
        <source>Open color bars folder</source>
        <translation>Abrir la carpeta de barras de color</translation>
    </message>
    <message>
        <source>Open custom marks folder</source>
        <translation>Abrir la carpeta de marcas personalizadas</translation>
    </message>
    <message>
        <source>Open star targets folder</source>
        <translation>Abrir la carpeta de estrellas de registro</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Outside marks only</source>
        <translation>Solo marcas exteriores</translation>
    </message>
    <message>
        <source>Perforation Marks</source>
        <translation>Marcas de perforado</translation>
    </message>
    <message>
        <source>Place under pages</source>
        <translation>Colocar bajo las páginas</translation>
    </message>
    <message>
        <source>Plate Names</source>
        <translation>Nombres de plancha</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Planchas</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Print on</source>
        <translation>Imprimir en</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Registration</source>
        <comment>Marks Menu</comment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Relative to content</source>
        <translation>Relativo al contenido</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Location</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Page side</comment>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>Derecha abajo</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>Derecha arriba</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>Mostrar números</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Skip empty pages</source>
        <translation>Omitir páginas vacías</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Directos</translation>
    </message>
    <message>
        <source>Star Target</source>
        <translation>Estrella de control</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>En mosaico</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Activar o desactivar</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Location</comment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Page side</comment>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Trim Line</source>
        <translation>Línea de refile</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type interval(s) here</source>
        <translation>Escriba aquí los intervalos</translation>
    </message>
    <message>
        <source>Type text here</source>
        <translation>Escriba aquí el texto</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Use dashed lines</source>
        <translation>Usar líneas discontinuas</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>margen inferior</translation>
    </message>
    <message>
        <source>current date (long format)</source>
        <translation>fecha actual (formato largo)</translation>
    </message>
    <message>
        <source>current date (short format)</source>
        <translation>fecha actual (formato corto)</translation>
    </message>
    <message>
        <source>current physical sheet number</source>
        <translation>número del pliego físico actual</translation>
    </message>
    <message>
        <source>current sheet number</source>
        <translation>número del pliego actual</translation>
    </message>
    <message>
        <source>current time</source>
        <translation>hora actual</translation>
    </message>
    <message>
        <source>current units of measurement</source>
        <translation>unidades de medida actuales</translation>
    </message>
    <message>
        <source>horizontal gap between grid copies</source>
        <translation>espacio horizontal entre copias de la cuadrícula</translation>
    </message>
    <message>
        <source>horizontal grid gaps</source>
        <translation>espacios horizontales de la cuadrícula</translation>
    </message>
    <message>
        <source>imposed page dimensions</source>
        <translation>dimensiones de la página impuesta</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>margen izquierdo</translation>
    </message>
    <message>
        <source>list of the document spot colors</source>
        <translation>lista de colores directos del documento</translation>
    </message>
    <message>
        <source>number of grid columns</source>
        <translation>número de columnas de la cuadrícula</translation>
    </message>
    <message>
        <source>number of grid rows</source>
        <translation>número de filas de la cuadrícula</translation>
    </message>
    <message>
        <source>number of horizontal copies of the grid</source>
        <translation>número de copias horizontales de la cuadrícula</translation>
    </message>
    <message>
        <source>number of non-empty pages on the current sheet</source>
        <translation>número de páginas no vacías en el pliego actual</translation>
    </message>
    <message>
        <source>number of page copies, if applicable</source>
        <translation>número de copias de página, si procede</translation>
    </message>
    <message>
        <source>number of page slots on the current sheet</source>
        <translation>número de huecos de página en el pliego actual</translation>
    </message>
    <message>
        <source>number of vertical copies of the grid</source>
        <translation>número de copias verticales de la cuadrícula</translation>
    </message>
    <message>
        <source>original page size</source>
        <translation>tamaño de página original</translation>
    </message>
    <message>
        <source>page numbers on the current sheet</source>
        <translation>números de página en el pliego actual</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>margen derecho</translation>
    </message>
    <message>
        <source>selected imposition layout</source>
        <translation>diseño de imposición seleccionado</translation>
    </message>
    <message>
        <source>source file name</source>
        <translation>nombre del archivo de origen</translation>
    </message>
    <message>
        <source>source file path</source>
        <translation>ruta del archivo de origen</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>margen superior</translation>
    </message>
    <message>
        <source>total number of physical sheets</source>
        <translation>número total de pliegos físicos</translation>
    </message>
    <message>
        <source>total number of sheets</source>
        <translation>número total de pliegos</translation>
    </message>
    <message>
        <source>vertical gap between greed copies</source>
        <translation>espacio vertical entre copias de la cuadrícula</translation>
    </message>
    <message>
        <source>vertical grid gaps</source>
        <translation>espacios verticales de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>N-Up Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Cuadrícula automática</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Reglas de giro</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Girar las páginas 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>%1 (used in %2)</source>
        <translation>%1 (se usa en %2)</translation>
    </message>
    <message>
        <source>- %1 is %2</source>
        <translation>- %1 es %2</translation>
    </message>
    <message>
        <source>All the source pages have the same size</source>
        <translation>Todas las páginas de origen tienen el mismo tamaño</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checks if the source pages have the same trim box size</source>
        <translation>Comprueba si las páginas de origen tienen el mismo tamaño de cuadro de acabado</translation>
    </message>
    <message>
        <source>Checks that color bars and other marks are loaded well</source>
        <translation>Comprueba que las barras de color y las demás marcas se cargan correctamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <source>Everything is fine</source>
        <translation>Todo está correcto</translation>
    </message>
    <message>
        <source>Following PDF(s) are declared as strict standard:</source>
        <translation>Los siguientes PDF se declaran conformes a un estándar estricto:</translation>
    </message>
    <message>
        <source>Folvane detected issues with the document you are trying to impose. Please read below and decide on the further steps.</source>
        <translation>Folvane ha detectado problemas en el documento que intenta imponer. Lea lo siguiente y decida cómo continuar.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Imposition validation</source>
        <translation>Validación de la imposición</translation>
    </message>
    <message>
        <source>Indicates whether Preprocessor had any issues processing input PDF.</source>
        <translation>Indica si el preprocesador tuvo problemas al procesar el PDF de entrada.</translation>
    </message>
    <message>
        <source>Indicates whether source PDF contains unsupported elements (like annotations)</source>
        <translation>Indica si el PDF de origen contiene elementos no admitidos (como anotaciones)</translation>
    </message>
    <message>
        <source>Indicates whether source PDFs are of strict standards as PDF/X, PDF/A etc.</source>
        <translation>Indica si los PDF de origen siguen estándares estrictos como PDF/X, PDF/A, etc.</translation>
    </message>
    <message>
        <source>Marks validation</source>
        <translation>Validación de las marcas</translation>
    </message>
    <message>
        <source>No errors found in imposition layout</source>
        <translation>No se encontraron errores en la imposición</translation>
    </message>
    <message>
        <source>No extra information provided</source>
        <translation>No se proporciona información adicional</translation>
    </message>
    <message>
        <source>No source PDF with strict format found</source>
        <translation>No se encontró ningún PDF de origen con formato estricto</translation>
    </message>
    <message>
        <source>Output file will be saved as generic PDF.</source>
        <translation>El archivo de salida se guardará como PDF genérico.</translation>
    </message>
    <message>
        <source>PDF annotations found at page(s) </source>
        <translation>Se encontraron anotaciones PDF en las páginas </translation>
    </message>
    <message>
        <source>PDF inputs with strict format</source>
        <translation>PDF de entrada con formato estricto</translation>
    </message>
    <message>
        <source>PDF scanning is in progress.</source>
        <translation>Se está analizando el PDF.</translation>
    </message>
    <message>
        <source>Page size validation</source>
        <translation>Validación del tamaño de página</translation>
    </message>
    <message>
        <source>Preflight Results</source>
        <translation>Resultados de la verificación previa</translation>
    </message>
    <message>
        <source>Preprocessing done without issues.</source>
        <translation>El preprocesamiento terminó sin problemas.</translation>
    </message>
    <message>
        <source>Preprocessor</source>
        <translation>Preprocesador</translation>
    </message>
    <message>
        <source>Shows whether imposition job has potential issues</source>
        <translation>Muestra si el trabajo de imposición tiene posibles problemas</translation>
    </message>
    <message>
        <source>Some imposed pages are out of the sheet margins</source>
        <translation>Algunas páginas impuestas quedan fuera de los márgenes del pliego</translation>
    </message>
    <message>
        <source>Source PDF contains no unsupported elements</source>
        <translation>El PDF de origen no contiene elementos no admitidos</translation>
    </message>
    <message>
        <source>These elements are not supported and will not be copied to the output file.</source>
        <translation>Estos elementos no se admiten y no se copiarán al archivo de salida.</translation>
    </message>
    <message>
        <source>These pages are proportional to page %1, but have a different trim box size: </source>
        <translation>Estas páginas son proporcionales a la página %1, pero tienen otro tamaño de cuadro de acabado: </translation>
    </message>
    <message>
        <source>These pages have a different trim box size compared to the page %1: </source>
        <translation>Estas páginas tienen un tamaño de cuadro de acabado distinto del de la página %1: </translation>
    </message>
    <message>
        <source>They are scaled to fit the imposition grid.</source>
        <translation>Se escalan para ajustarse a la cuadrícula de imposición.</translation>
    </message>
    <message>
        <source>Unable to load images:</source>
        <translation>No se pueden cargar las imágenes:</translation>
    </message>
    <message>
        <source>Unsupported PDF elements</source>
        <translation>Elementos PDF no admitidos</translation>
    </message>
    <message>
        <source>and more</source>
        <translation>y más</translation>
    </message>
</context>
<context>
    <name>Preprocessor</name>
    <message>
        <source>%1: &apos;%2&apos; contains invalid character &apos;%3&apos;</source>
        <translation>%1: &apos;%2&apos; contiene el carácter no válido &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is invalid interval token</source>
        <translation>%1: &apos;%2&apos; no es un intervalo válido</translation>
    </message>
    <message>
        <source>%1: empty rules line.</source>
        <translation>%1: la línea de reglas está vacía.</translation>
    </message>
    <message>
        <source>%1: failed to parse &apos;%2&apos; as a number.</source>
        <translation>%1: no se pudo interpretar &apos;%2&apos; como número.</translation>
    </message>
    <message>
        <source>%1: invalid box %2</source>
        <translation>%1: cuadro %2 no válido</translation>
    </message>
    <message>
        <source>%1: need at least two source pages in the document.</source>
        <translation>%1: el documento necesita al menos dos páginas de origen.</translation>
    </message>
    <message>
        <source>%1: no pages left after splitting, this is not supported.</source>
        <translation>%1: no queda ninguna página tras la división; esto no se admite.</translation>
    </message>
    <message>
        <source>%1: no real pages added</source>
        <translation>%1: no se añadió ninguna página real</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is negative, this is not supported.</source>
        <translation>%1: el número &apos;%2&apos; de las reglas es negativo; esto no se admite.</translation>
    </message>
    <message>
        <source>%1: number &apos;%2&apos; in rules is too big, the rules line is considered invalid.</source>
        <translation>%1: el número &apos;%2&apos; de las reglas es demasiado grande; la línea de reglas se considera no válida.</translation>
    </message>
    <message>
        <source>%1: page %2 has an empty trim box and cannot be resized.</source>
        <translation>%1: la página %2 tiene un cuadro de acabado vacío y no se puede redimensionar.</translation>
    </message>
    <message>
        <source>%1: page &apos;%2&apos; in rules is out of range [1; %3].</source>
        <translation>%1: la página &apos;%2&apos; de las reglas está fuera del intervalo [1; %3].</translation>
    </message>
    <message>
        <source>%1: page number &apos;%2&apos; is out of range [1; %3].</source>
        <translation>%1: el número de página &apos;%2&apos; está fuera del intervalo [1; %3].</translation>
    </message>
    <message>
        <source>%1: page number cannot be 0.</source>
        <translation>%1: el número de página no puede ser 0.</translation>
    </message>
    <message>
        <source>%1: script created no pages, this is not supported.</source>
        <translation>%1: el script no creó ninguna página; esto no se admite.</translation>
    </message>
    <message>
        <source>%1: script failed at line %2: %3.</source>
        <translation>%1: el script falló en la línea %2: %3.</translation>
    </message>
    <message>
        <source>%1: the angle value &apos;%2&apos; of item %3 is not a multiple of 90.</source>
        <translation>%1: el ángulo &apos;%2&apos; del elemento %3 no es múltiplo de 90.</translation>
    </message>
    <message>
        <source>%1: the cell at column %2 and row %3 goes outside of the crop box</source>
        <translation>%1: la celda de la columna %2 y la fila %3 sale del cuadro de recorte</translation>
    </message>
    <message>
        <source>%1: the rules make more than 1000000 pages, this is not supported.</source>
        <translation>%1: las reglas generan más de 1000000 páginas; esto no se admite.</translation>
    </message>
    <message>
        <source>%1: unexpected error, please contact support</source>
        <translation>%1: error inesperado; póngase en contacto con el servicio de asistencia</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Apply rules</source>
        <translation>Aplicar reglas</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Arte</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Reversos</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>Bleed box size</source>
        <translation>Tamaño del cuadro de sangrado</translation>
    </message>
    <message>
        <source>Bleeds</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>Center and Crop</source>
        <translation>Centrar y recortar</translation>
    </message>
    <message>
        <source>Clone Pages</source>
        <translation>Clonar páginas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>Crop box size</source>
        <translation>Tamaño del cuadro de recorte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>Ejemplo: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>For all pages</source>
        <translation>A todas las páginas</translation>
    </message>
    <message>
        <source>For other pages</source>
        <translation>Para las demás páginas</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Anversos</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>Tamaño del grupo</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontales</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Input size</source>
        <translation>Tamaño de entrada</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>List of pages to keep</source>
        <translation>Lista de páginas que conservar</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>N + 1 Pages</source>
        <translation>Páginas N + 1</translation>
    </message>
    <message>
        <source>No preprocessors</source>
        <translation>Sin preprocesadores</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Offset inside the reference box</source>
        <translation>Desplazar hacia dentro del cuadro de referencia</translation>
    </message>
    <message>
        <source>Once, copy the rest</source>
        <translation>Una vez, copiar el resto</translation>
    </message>
    <message>
        <source>Once, drop the rest</source>
        <translation>Una vez, descartar el resto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>Override Box</source>
        <translation>Sustituir cuadro</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Pages are numbered from 1, use negative page numbers to count from the end. Do not use 0.</source>
        <translation>Las páginas se numeran desde 1; use números negativos para contar desde el final. No use 0.</translation>
    </message>
    <message>
        <source>Preprocessors</source>
        <translation>Preprocesadores</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>Escriba los números de página en el orden en que deben aparecer en el pliego. Añada * al número para girar la página cabeza abajo y use X para añadir una página vacía. Ejemplo: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>Put the numbers of pages (separated by space) that you want to keep into the &apos;Rules&apos; field.

Use negative numbers to count pages from the end.

Page intervals are defined with two dots, for example: 1..10 or 2..-2.

Ranges can go backward, for instance -1..1 reverses the document.

Use &apos;Invert&apos; to keep all the pages except the listed ones.</source>
        <translation>Escriba en el campo &apos;Reglas&apos; los números de las páginas (separados por espacios) que desea conservar.

Use números negativos para contar las páginas desde el final.

Los intervalos de páginas se indican con dos puntos, por ejemplo: 1..10 o 2..-2.

Los intervalos pueden ir hacia atrás; por ejemplo, -1..1 invierte el documento.

Use &apos;Invertir&apos; para conservar todas las páginas excepto las indicadas.</translation>
    </message>
    <message>
        <source>Reference Box</source>
        <translation>Cuadro de referencia</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Reorder Pages</source>
        <translation>Reordenar páginas</translation>
    </message>
    <message>
        <source>Resize Pages</source>
        <translation>Redimensionar páginas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Rotate Pages</source>
        <translation>Girar páginas</translation>
    </message>
    <message>
        <source>Rotate pages</source>
        <translation>Girar páginas</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Ángulo de giro</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scale Pages</source>
        <translation>Escalar páginas</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Set &apos;Rules&apos; to &apos;10 20 30&apos; to have 10 copies of the first page, 20 copies of the second and 30 copies of third.</source>
        <translation>Escriba &apos;10 20 30&apos; en &apos;Reglas&apos; para obtener 10 copias de la primera página, 20 de la segunda y 30 de la tercera.</translation>
    </message>
    <message>
        <source>Setup Bleeds</source>
        <translation>Configurar sangrados</translation>
    </message>
    <message>
        <source>Shuffle Pages</source>
        <translation>Reordenar páginas</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>Editor de reordenación</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>Reglas de reordenación</translation>
    </message>
    <message>
        <source>Slice Pages</source>
        <translation>Fragmentar páginas</translation>
    </message>
    <message>
        <source>Split Pages</source>
        <translation>Dividir páginas</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Activar o desactivar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Trim box size</source>
        <translation>Tamaño del cuadro de corte</translation>
    </message>
    <message>
        <source>Use page</source>
        <translation>Usar página</translation>
    </message>
    <message>
        <source>Use same offset for all sides</source>
        <translation>Mismo desplazamiento en todos los lados</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticales</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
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
        <translation>nombre de cuadro no válido: %1</translation>
    </message>
    <message>
        <source>invalid box parameter: need 4 numbers</source>
        <translation>parámetro de cuadro no válido: se necesitan 4 números</translation>
    </message>
    <message>
        <source>invalid content of box &apos;%1&apos;: need to have 4 numbers</source>
        <translation>contenido no válido del cuadro &apos;%1&apos;: debe tener 4 números</translation>
    </message>
    <message>
        <source>invalid page size (%1, %2): both dimensions must be positive</source>
        <translation>tamaño de página no válido (%1, %2): ambas dimensiones deben ser positivas</translation>
    </message>
    <message>
        <source>need a page object or null</source>
        <translation>se necesita un objeto de página o null</translation>
    </message>
    <message>
        <source>need a valid box name</source>
        <translation>se necesita un nombre de cuadro válido</translation>
    </message>
    <message>
        <source>page</source>
        <comment>Shuffle</comment>
        <translation>página</translation>
    </message>
    <message>
        <source>pages</source>
        <comment>Shuffle</comment>
        <translation>páginas</translation>
    </message>
    <message>
        <source>the page cannot be scaled to (%1, %2)</source>
        <translation>la página no se puede escalar a (%1, %2)</translation>
    </message>
    <message>
        <source>too many pages: at most 1000000 are supported</source>
        <translation>demasiadas páginas: se admiten como máximo 1000000</translation>
    </message>
    <message>
        <source>unexpected error, please contact support</source>
        <translation>error inesperado; póngase en contacto con el servicio de asistencia</translation>
    </message>
</context>
<context>
    <name>Preprocessors</name>
    <message>
        <source>Cell Size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Separaciones</translation>
    </message>
    <message>
        <source>Initial Offset</source>
        <translation>Desplazamiento inicial</translation>
    </message>
    <message>
        <source>Slicing Grid</source>
        <translation>Cuadrícula de corte</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Absolute path to the folder for imposed files</source>
        <translation>Ruta absoluta a la carpeta de archivos impuestos</translation>
    </message>
    <message>
        <source>Absolute path to the presets folder</source>
        <translation>Ruta absoluta a la carpeta de preajustes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folvane Settings</source>
        <translation>Ajustes de Folvane</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Including beta versions</source>
        <translation>Incluidas las versiones beta</translation>
    </message>
    <message>
        <source>Notify about updates</source>
        <translation>Avisar de las actualizaciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Output file prefix</source>
        <translation>Prefijo del archivo de salida</translation>
    </message>
    <message>
        <source>Output file suffix</source>
        <translation>Sufijo del archivo de salida</translation>
    </message>
    <message>
        <source>Output folder for imposed files</source>
        <translation>Carpeta de salida de los archivos impuestos</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Presets folder path</source>
        <translation>Ruta de la carpeta de preajustes</translation>
    </message>
    <message>
        <source>Run preflight on imposition</source>
        <translation>Ejecutar la verificación previa al imponer</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Show developer options (requires restart)</source>
        <translation>Mostrar opciones de desarrollo (requiere reiniciar)</translation>
    </message>
    <message>
        <source>Specify the folder path here that you want to use for all the imposed files. Leave empty to use the last used folder instead.</source>
        <translation>Indique aquí la ruta de la carpeta que desea usar para todos los archivos impuestos. Déjela vacía para usar la última carpeta utilizada.</translation>
    </message>
    <message>
        <source>Startup preset</source>
        <translation>Preajuste al iniciar</translation>
    </message>
    <message>
        <source>Units of measurement</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Use absolute path or keep empty to use the default folder. Requires restart.</source>
        <translation>Use una ruta absoluta o déjela vacía para usar la carpeta predeterminada. Requiere reiniciar.</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>sufijo</translation>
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
        <translation>90° antihorario</translation>
    </message>
    <message>
        <source>90° CW</source>
        <translation>90° horario</translation>
    </message>
    <message>
        <source>Add trim box around pages</source>
        <translation>Añadir cuadro de recorte alrededor de las páginas</translation>
    </message>
    <message>
        <source>Backside offset (H)</source>
        <translation>Desplazamiento del reverso (H)</translation>
    </message>
    <message>
        <source>Backside offset (V)</source>
        <translation>Desplazamiento del reverso (V)</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Content rotation</source>
        <translation>Rotación del contenido</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Enable duplex printing</source>
        <translation>Activar impresión a doble cara</translation>
    </message>
    <message>
        <source>Flip backside</source>
        <translation>Voltear el reverso</translation>
    </message>
    <message>
        <source>Fronts first</source>
        <translation>Anversos primero</translation>
    </message>
    <message>
        <source>Fronts first, backs reversed</source>
        <translation>Anversos primero, reversos invertidos</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Horizontal content alignment</source>
        <translation>Alineación horizontal del contenido</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Minimal sheet</source>
        <translation>Pliego mínimo</translation>
    </message>
    <message>
        <source>Output Parameters</source>
        <translation>Parámetros de salida</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Pliego</translation>
    </message>
    <message>
        <source>Sheets order</source>
        <translation>Orden de los pliegos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Switch orientation</source>
        <translation>Cambiar orientación</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Vertical content alignment</source>
        <translation>Alineación vertical del contenido</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>Shuffle Editor</name>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Edit front and back sides</source>
        <translation>Editar anverso y reverso</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Pliego</translation>
    </message>
    <message>
        <source>Shuffle Editor</source>
        <translation>Editor de reordenación</translation>
    </message>
</context>
<context>
    <name>Shuffle Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Cuadrícula automática</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Example: 4* 3* 1 2</source>
        <translation>Ejemplo: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>Group size</source>
        <translation>Tamaño del grupo</translation>
    </message>
    <message>
        <source>Keep fronts and backs together</source>
        <translation>Mantener juntos anversos y reversos</translation>
    </message>
    <message>
        <source>Put page numbers in the order you want to see them on the sheet. Add * to the number to rotate page upside-down, use X to add empty page. Example: 4* 3* 1 2</source>
        <translation>Escriba los números de página en el orden en que deben aparecer en el pliego. Añada * al número para girar la página cabeza abajo y use X para añadir una página vacía. Ejemplo: 4* 3* 1 2</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Girar las páginas 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Shuffle editor</source>
        <translation>Editor de reordenación</translation>
    </message>
    <message>
        <source>Shuffle layout is deprecated and will be removed in the future updates. Consider using Shuffle preprocessor instead, as you get more options this way.</source>
        <translation>La disposición Reordenación está obsoleta y se eliminará en futuras actualizaciones. Use mejor el preprocesador Reordenar páginas, que ofrece más opciones.</translation>
    </message>
    <message>
        <source>Shuffle rules</source>
        <translation>Reglas de reordenación</translation>
    </message>
    <message>
        <source>This puts even pages at the back of the odd ones in duplex mode. Does nothing in non-duplex mode.</source>
        <translation>En impresión a doble cara pone las páginas pares en el reverso de las impares. Sin doble cara no hace nada.</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>páginas</translation>
    </message>
</context>
<context>
    <name>Step and Repeat Layout</name>
    <message>
        <source>Automatic grid</source>
        <translation>Cuadrícula automática</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Enable duplex printing to separate fronts and backs</source>
        <translation>Active la impresión a doble cara para separar anversos y reversos</translation>
    </message>
    <message>
        <source>Flipping rules</source>
        <translation>Reglas de giro</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>Override number of copies</source>
        <translation>Fijar el número de copias</translation>
    </message>
    <message>
        <source>Rotate pages 90°</source>
        <translation>Girar las páginas 90°</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>copias</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
</context>
<context>
    <name>Translation Editor</name>
    <message>
        <source>Are you sure you want to delete the translation? This cannot be undone!</source>
        <translation>¿Seguro que desea eliminar la traducción? ¡Esto no se puede deshacer!</translation>
    </message>
    <message>
        <source>Can&apos;t clone &quot;%1&quot;: no such translation found!</source>
        <translation>No se puede clonar &quot;%1&quot;: ¡no se encontró esa traducción!</translation>
    </message>
    <message>
        <source>Can&apos;t delete embedded translation</source>
        <translation>No se puede eliminar una traducción integrada</translation>
    </message>
    <message>
        <source>Can&apos;t get the path of embedded translation</source>
        <translation>No se puede obtener la ruta de una traducción integrada</translation>
    </message>
    <message>
        <source>Can&apos;t merge into embedded translation</source>
        <translation>No se puede fusionar en una traducción integrada</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>No se puede cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: it is an embedded translation</source>
        <translation>No se puede cambiar el nombre de &quot;%1&quot;: es una traducción integrada</translation>
    </message>
    <message>
        <source>Can&apos;t rename &quot;%1&quot;: no such translation found!</source>
        <translation>No se puede cambiar el nombre de &quot;%1&quot;: ¡no se encontró esa traducción!</translation>
    </message>
    <message>
        <source>Can&apos;t save embedded translation, please report this to support.</source>
        <translation>No se puede guardar una traducción integrada; informe de ello al servicio de asistencia.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Clone Translation</source>
        <translation>Clonar traducción</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clonar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deleting translation &quot;%1&quot;</source>
        <translation>Eliminando la traducción &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Enter the cloned translation name and click &quot;Clone&quot;</source>
        <translation>Escriba el nombre de la traducción clonada y haga clic en &quot;Clonar&quot;</translation>
    </message>
    <message>
        <source>Enter the new translation name and click &quot;Rename&quot;</source>
        <translation>Escriba el nuevo nombre de la traducción y haga clic en &quot;Cambiar nombre&quot;</translation>
    </message>
    <message>
        <source>Error cloning translation</source>
        <translation>Error al clonar la traducción</translation>
    </message>
    <message>
        <source>Error deleting translation</source>
        <translation>Error al eliminar la traducción</translation>
    </message>
    <message>
        <source>Error merging translation</source>
        <translation>Error al fusionar la traducción</translation>
    </message>
    <message>
        <source>Error renaming translation</source>
        <translation>Error al cambiar el nombre de la traducción</translation>
    </message>
    <message>
        <source>Error revealing translation</source>
        <translation>Error al mostrar la traducción</translation>
    </message>
    <message>
        <source>Error saving translation</source>
        <translation>Error al guardar la traducción</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>el administrador de archivos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Hide translated</source>
        <translation>Ocultar traducidos</translation>
    </message>
    <message>
        <source>Load Translation File</source>
        <translation>Cargar archivo de traducción</translation>
    </message>
    <message>
        <source>Merge...</source>
        <translation>Fusionar...</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; is already used, try choosing a different one.</source>
        <translation>El nombre &quot;%1&quot; ya está en uso; pruebe con otro.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Rename Translation</source>
        <translation>Cambiar nombre de la traducción</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>The translation is not ready to be merged, please report this to support.</source>
        <translation>La traducción aún no está lista para la fusión; informe de ello al servicio de asistencia.</translation>
    </message>
    <message>
        <source>The translation is not ready to be saved, please report this to support.</source>
        <translation>La traducción aún no está lista para guardarse; informe de ello al servicio de asistencia.</translation>
    </message>
    <message>
        <source>The translation name can&apos;t be empty</source>
        <translation>El nombre de la traducción no puede estar vacío</translation>
    </message>
    <message>
        <source>This is an embedded translation and it cannot be edited. However, you can clone it and change the clone instead.

Give the new translation a name and click &quot;Clone&quot; to start.</source>
        <translation>Esta es una traducción integrada y no se puede editar. Sin embargo, puede clonarla y modificar la copia.

Dé un nombre a la nueva traducción y haga clic en &quot;Clonar&quot; para empezar.</translation>
    </message>
    <message>
        <source>This translation is valid</source>
        <translation>Esta traducción es válida</translation>
    </message>
    <message>
        <source>Translalation Files</source>
        <translation>Archivos de traducción</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Unable to delete translation at &quot;%1&quot;</source>
        <translation>No se puede eliminar la traducción en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válida</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>integrada</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Document loading</source>
        <translation>carga del documento</translation>
    </message>
    <message>
        <source>New element</source>
        <translation>elemento nuevo</translation>
    </message>
    <message>
        <source>Replace element</source>
        <translation>sustitución del elemento</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>restablecimiento</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 está disponible</translation>
    </message>
    <message>
        <source>%1 failed to check for updates.
Try again later or see logs for more information.</source>
        <translation>%1 no pudo buscar actualizaciones.
Inténtelo más tarde o consulte los registros para obtener más información.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Error Checking Updates</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please wait while we check for a newer version</source>
        <translation>Espere mientras buscamos una versión más reciente</translation>
    </message>
    <message>
        <source>Update Found</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Would you like to see details of this version?</source>
        <translation>¿Desea ver los detalles de esta versión?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>You Are Up To Date</source>
        <translation>Su versión está al día</translation>
    </message>
    <message>
        <source>You&apos;re using the latest version of %1</source>
        <translation>Está usando la última versión de %1</translation>
    </message>
    <message>
        <source>Your version is %1</source>
        <translation>Su versión es %1</translation>
    </message>
</context>
<context>
    <name>Welcome Page</name>
    <message>
        <source>Drop PDF file here</source>
        <translation>Suelte aquí un archivo PDF</translation>
    </message>
    <message>
        <source>Need Acrobat Plugin?</source>
        <translation>¿Necesita el complemento de Acrobat?</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>You can also select from the list below or &lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;browse&lt;/a&gt;</source>
        <translation>También puede elegir de la lista de abajo o &lt;a style=&quot;color:#1B6DD1;&quot; href=&quot;#&quot;&gt;buscar&lt;/a&gt;</translation>
    </message>
</context>
</TS>
