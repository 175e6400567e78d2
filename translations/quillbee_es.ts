<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quillbee</source>
        <extracomment>The program&apos;s name in the menu and the software centre: keep Quillbee.</extracomment>
        <translation>Quillbee</translation>
    </message>
    <message>
        <source>Times Tables Drill</source>
        <extracomment>The menu entry&apos;s kind of program, shown under or beside its name.</extracomment>
        <translation>Práctica de las tablas de multiplicar</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>Aprender y practicar las tablas de multiplicar, de 0 × 0 a 9 × 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>tablas de multiplicar;multiplicación;cálculo;matemáticas;práctica;colegio;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Aprender y practicar las tablas de multiplicar</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee es un pequeño programa de práctica para niños que enseña y repasa las tablas de multiplicar, de 0 × 0 a 9 × 9, con dibujos, sonidos y un premio cuando la práctica sale bien.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Aprender una tabla cada vez, escrita como en el papel; al pulsar una cuenta se construye con filas de figuras, con sonidos.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Practicar una cuenta cada vez, escribiendo la respuesta o pulsándola en el teclado de la pantalla.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Ver las cuentas correctas, el porcentaje, los tiempos y una cinta de premio, y repasar los errores junto a las respuestas correctas.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Medir el tiempo con cronómetro o con cuenta atrás, y elegir la pausa después de cada respuesta.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Imprimir una hoja de 100 cuentas.</translation>
    </message>
    <message>
        <source>Brightleaf</source>
        <extracomment>The publisher&apos;s name on the software centre&apos;s page: keep Brightleaf.</extracomment>
        <translation>Brightleaf</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>is too large to be a help file</source>
        <translation>es demasiado grande para ser un archivo de ayuda</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>no es un archivo de ayuda que esta ventana pueda mostrar</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>no se ha encontrado</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>no se ha podido abrir: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>Quillbee no ha podido guardar sus ajustes.

No se conoce ninguna carpeta donde guardarlos: HOME no está definido y la cuenta no tiene carpeta personal.

Los ajustes elegidos desde que se inició Quillbee no se han guardado.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>El archivo anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>No había ningún archivo anterior, y no se ha creado ninguno.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>El archivo anterior no se ha podido restaurar y puede que ahora esté incompleto.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>Quillbee no ha podido guardar sus ajustes en el archivo «%1».

%2

Los ajustes elegidos desde que se inició Quillbee no se han guardado. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>Es un enlace a una carpeta, no a un archivo.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>Es un enlace a una tubería con nombre, no a un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>Es un enlace a un dispositivo, no a un archivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>Es un enlace a un socket, no a un archivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>Es un enlace a un archivo que no existe.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>Es un enlace a algo que no es un archivo.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>El disco en el que está solo se puede leer, no escribir.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>No queda espacio en el disco.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>El archivo sería más grande de lo que permite el sistema.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>El disco ha informado de un error al escribir.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>El sistema ha informado: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>La carpeta que debería contenerlo no existe.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>Quillbee no tiene permiso para cambiar ese archivo.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>Quillbee no tiene permiso para escribir en la carpeta que lo contiene.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>La carpeta que debería contenerlo no se puede crear: hay un archivo en su lugar.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>Quillbee no tiene permiso para crear la carpeta que debería contenerlo.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>La carpeta que debería contenerlo no se puede crear. El sistema ha informado: %1.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>Es un enlace que creó otro usuario, o uno que está en una carpeta que otros usuarios pueden cambiar, así que Quillbee no lo sigue.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>YA</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1.º|PUESTO</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3.º</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>MENCIÓN|HONORÍFICA</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>Programas educativos|para niños curiosos</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Tried: %1</source>
        <translation>Hechas: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Bien: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>Cuentas hechas: %1</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Sin reloj</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>Tiempo por cuenta: %1 s</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>Cuentas correctas: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; if your language is written from right to left (Hebrew, Arabic), &quot;LTR&quot; if it is written from left to right. It turns every window round: the controls placed from the right, the texts set from the right; the numbers and the problems stay as the schools write them.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Cuenta %1: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 es igual a %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 de %2: %3. Tu respuesta: %4. Solución: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 fila de %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, %2 filas de %3</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, bien</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, mal</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>Sumas-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>Restas-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>Multiplicaciones-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>Divisiones-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>Tabla: al azar</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>Tabla:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>Cuentas en la hoja:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Comprueba que la impresora está encendida y lista.</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  Nota_________  Tiempo_________</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1, tablas al azar</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1, tabla del %2</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir hoja</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Hoja de Quillbee</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Guardar la hoja como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>Enviando la hoja a la impresora...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>No hay ninguna impresora instalada en este ordenador, así que la hoja no se puede imprimir.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>El servicio de impresión no responde, así que la hoja no se ha impreso.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>La impresora %1 no acepta trabajos en este momento, así que la hoja no se ha impreso.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>La impresora %1 no ha aceptado la hoja, así que no se ha impreso.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>No se ha podido imprimir la hoja.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>No se ha podido imprimir la hoja en %1.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>¿Quieres guardar la hoja como archivo PDF? Podrás imprimir ese archivo más tarde.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>La impresora %1 está en pausa. La hoja espera en su cola.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>Se imprimirá cuando la impresora vuelva a funcionar.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>no queda espacio en el disco.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>ese disco solo se puede leer.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>no tienes permiso para escribir en esa carpeta.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>esa carpeta no existe.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>algo que no es un archivo ya tiene ese nombre.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>no se ha podido crear el archivo PDF.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>el sistema ha informado: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>Haz sitio en el disco o elige otro lugar, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Elige otro nombre y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>Elige una carpeta en la que puedas escribir y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>No se ha podido guardar la hoja como %1: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>La hoja se ha guardado como %1 en la carpeta %2.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>no tienes permiso para cambiar el archivo con ese nombre.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>el archivo sería más grande de lo que permite el sistema.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>Pide a la persona que cuida de este ordenador que permita archivos más grandes, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>Este ordenador está configurado para imprimir en %1, pero no hay ninguna impresora con ese nombre, así que la hoja no se puede imprimir.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>El servicio de impresión no ha respondido a tiempo. Puede que la hoja se imprima todavía cuando responda.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>La hoja espera en la cola de la impresora %1 hasta que alguien la libere.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>Se imprimirá en cuanto la liberen.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>ese nombre es un enlace que creó otro usuario, o uno que está en una carpeta que otros usuarios pueden cambiar.</translation>
    </message>
</context>
<context>
    <name>Writing</name>
    <message>
        <source>.</source>
        <extracomment>The decimal mark of numbers such as the pause of 1.00 seconds and the time per problem: &quot;.&quot; in English, &quot;,&quot; where the schools write a decimal comma.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage in the results, %1 being the number: &quot;80%&quot; in English. Write the space your schools put before the sign, if any, as a no-break space (U+00A0) or a narrow no-break space (U+202F), so that the sign never starts a line.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Quotation marks around a file&apos;s, a folder&apos;s or a printer&apos;s name in a message, %1 being the name: &quot;name&quot; in English. Write your language&apos;s own marks, with a no-break space inside them where your language puts a space.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The times sign of the study table, the practice problems, the review, the fact picture and the worksheet (7 x 8): &quot;x&quot; in English. Write the sign your schools write: &quot;·&quot; (U+00B7) or &quot;×&quot; (U+00D7).</extracomment>
        <translation>×</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillbee is brought to you free by your friends at Brightleaf.  Enjoy it and share it with friends.  Visit our web site to see our other programs for children!</source>
        <translation>Quillbee te lo regalan tus amigos de Brightleaf.  Disfrútalo y compártelo con tus amigos.  ¡Visita nuestra web para ver nuestros otros programas para niños!</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Acerca de Quillbee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Teléfono %1</translation>
    </message>
    <message>
        <source>FAX %1</source>
        <translation>FAX %1</translation>
    </message>
</context>
<context>
    <name>frmHMath</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fact picture</source>
        <translation>Dibujo de la cuenta</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>La cuenta</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Número de arriba</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Raya</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>Línea de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir hoja</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Repasar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Tu respuesta:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>Parar práctica</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Empezar práctica</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Aprender con Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Aprender con Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>Practicar con Quillbee</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>Pulsa una cuenta y verás el dibujo</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Sin reloj</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elige</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Suma (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Resta (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>Multiplicación (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>División (/)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>¿&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>Practicar con Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>Duración de la cuenta atrás en minutos</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>Tabla para aprender</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>Cuenta para hacer</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>Cuentas hechas</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>Cuentas correctas</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>Dibujo de inicio</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>Dibujo de parada</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>Cinta del primer puesto</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>Cinta del segundo puesto</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>Cinta del tercer puesto</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>Cinta de mención honorífica</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Intro empieza una práctica</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Ayuda de Quillbee</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;El archivo de ayuda &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
</context>
</TS>
