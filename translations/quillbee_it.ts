<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Esercizi sulle tabelline</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>Studia ed esercitati con le tabelline da 0 × 0 a 9 × 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>tabelline;moltiplicazione;aritmetica;matematica;calcolo;esercizi;scuola primaria;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Studia ed esercitati con le tabelline</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee è un piccolo programma di esercizi per bambini che insegna e verifica le tabelline, tutti i prodotti da 0 × 0 a 9 × 9, con disegni, suoni e un premio per un bell&apos;esercizio.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Studia una tabellina alla volta, scritta come sul quaderno; fai clic su un calcolo per vederlo costruire a file di forme, con i suoni.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Esercitati con un calcolo alla volta, scrivendo il risultato o facendo clic sui tasti dei numeri sullo schermo.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Guarda quanti calcoli sono giusti, la percentuale, i tempi e una coccarda come premio, e rivedi le risposte sbagliate accanto a quelle giuste.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Misura il tempo di un esercizio contando in avanti o all&apos;indietro, e scegli la pausa dopo ogni risposta.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Stampa una scheda di 100 calcoli.</translation>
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
        <translation>è troppo grande per essere un file di aiuto</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>non è un file di aiuto che questa finestra sa mostrare</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>non è stato trovato</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>non si è potuto aprire: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>Quillbee non ha potuto salvare le sue impostazioni.

Non si conosce nessuna cartella dove tenerle: HOME non è impostata e l&apos;account non ha una cartella personale.

Le impostazioni scelte da quando Quillbee è partito non sono state salvate.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>Il file di prima non è cambiato.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>Non c&apos;era un file di prima, e non ne è stato creato nessuno.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>È stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>Il file di prima non si è potuto rimettere a posto e ora potrebbe essere incompleto.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>Quillbee non ha potuto salvare le sue impostazioni nel file «%1».

%2

Le impostazioni scelte da quando Quillbee è partito non sono state salvate. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>È un collegamento a una cartella, non a un file.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>È un collegamento a una pipe con nome, non a un file.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>È una pipe con nome, non un file.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>È un collegamento a un dispositivo, non a un file.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>È un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>È un collegamento a un socket, non a un file.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>È un socket, non un file.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>È un collegamento a un file che non esiste.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>È un collegamento a qualcosa che non è un file.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>Il disco su cui si trova si può solo leggere, non scrivere.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Sul disco non c&apos;è più spazio.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Il file sarebbe più grande di quanto il sistema permette.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>Il disco ha segnalato un errore durante la scrittura.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Il sistema ha segnalato: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>La cartella che dovrebbe contenerlo non esiste.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>Quillbee non ha il permesso di cambiare quel file.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>Quillbee non ha il permesso di scrivere nella cartella che lo contiene.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>La cartella che dovrebbe contenerlo non si può creare: c&apos;è un file al suo posto.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>Quillbee non ha il permesso di creare la cartella che dovrebbe contenerlo.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>La cartella che dovrebbe contenerlo non si può creare. Il sistema ha segnalato: %1.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>È un collegamento creato da un altro utente, o uno che si trova in una cartella che altri utenti possono cambiare, quindi Quillbee non lo segue.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>VIA</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1°|POSTO</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2°</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3°</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>MENZIONE|D&apos;ONORE</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>Software educativo|per bambini curiosi</translation>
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
        <translation>Fatti: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Giusti: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>Calcoli fatti: %1</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Senza tempo</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>Tempo impiegato: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>Tempo per calcolo: %1 s</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>Calcoli giusti: %1 (%2)</translation>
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
        <translation>più</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>times</source>
        <translation>per</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>diviso</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Calcolo %1: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 fa %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 di %2: %3. La tua risposta: %4. Risposta giusta: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 fila da %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, %2 file da %3</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, giusto</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, sbagliato</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>Addizioni-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>Sottrazioni-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>Moltiplicazioni-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>Divisioni-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>Tabellina: a caso</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>Tabellina:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>Calcoli sulla scheda:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Controlla che la stampante sia accesa e pronta.</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  Punti_________  Tempo_________</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1, tabellina: a caso</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1, tabellina: %2</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Stampa la scheda</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Scheda di Quillbee</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Salva la scheda come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>Invio della scheda alla stampante...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>Su questo computer non c&apos;è nessuna stampante, quindi la scheda non si può stampare.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>Il servizio di stampa non risponde, quindi la scheda non è stata stampata.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>In questo momento la stampante %1 non accetta lavori, quindi la scheda non è stata stampata.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>La stampante %1 non ha accettato la scheda, quindi non è stata stampata.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>La scheda non si è potuta stampare.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>La scheda non si è potuta stampare su %1.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>Vuoi invece salvare la scheda in un file PDF? Potrai stampare quel file più tardi.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Salva come PDF...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>La stampante %1 è in pausa. La scheda aspetta nella sua coda.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>Sarà stampata quando la stampante ripartirà.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>sul disco non c&apos;è più spazio.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>quel disco si può solo leggere.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>non puoi scrivere in quella cartella.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>quella cartella non esiste.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>qualcosa che non è un file ha già quel nome.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>non si è potuto creare il file PDF.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>il sistema ha segnalato: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>Fai un po&apos; di spazio sul disco, o scegli un altro posto, e riprova.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Scegli un altro nome e riprova.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>Scegli una cartella in cui puoi scrivere e riprova.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>La scheda non si è potuta salvare come %1: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>La scheda è stata salvata come %1 nella cartella %2.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>non puoi cambiare il file con quel nome.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>il file sarebbe più grande di quanto il sistema permette.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>Chiedi alla persona che si occupa di questo computer di permettere file più grandi, e riprova.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>Questo computer deve stampare su %1, ma non c&apos;è nessuna stampante con questo nome, quindi la scheda non si può stampare.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>Il servizio di stampa non ha risposto in tempo. La scheda potrebbe essere stampata ancora quando risponderà.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>La scheda aspetta nella coda della stampante %1 finché qualcuno non la sblocca.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>Sarà stampata appena verrà sbloccata.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>quel nome è un collegamento creato da un altro utente, o uno che si trova in una cartella che altri utenti possono cambiare.</translation>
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
        <translation>%1%</translation>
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
        <translation>Quillbee te lo regalano i tuoi amici di Brightleaf.  Divertiti e condividilo con i tuoi amici.  Visita il nostro sito per scoprire gli altri nostri programmi per bambini!</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Informazioni su Quillbee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefono %1</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Fact picture</source>
        <translation>Disegno del calcolo</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>Il calcolo</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Numero in alto</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Secondo numero</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>Linea della griglia</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Stampa la scheda</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Rivedi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>La tua risposta:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Risposta giusta:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>Ferma l&apos;esercizio</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Inizia l&apos;esercizio</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Studia con Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Studia con Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>Esercitati con Quillbee</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>Clicca un calcolo e vedi il disegno</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Senza tempo</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>Alla rovescia</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Studia</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Esercitati</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>Tabellina</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Addizione (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Sottrazione (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>Moltiplicazione (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>Divisione (:)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>Esercitati con Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Ripasso degli errori</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>Durata del conto alla rovescia in minuti</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>Tabellina da studiare</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>Calcolo da fare</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>Calcoli fatti</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>Calcoli giusti</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>Disegno del via</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>Disegno dello stop</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>Coccarda del primo posto</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>Coccarda del secondo posto</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>Coccarda del terzo posto</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>Coccarda della menzione d&apos;onore</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Invio inizia un esercizio</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Aiuto di Quillbee</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L&apos;aiuto non è disponibile&lt;/h2&gt;&lt;p&gt;Il file di aiuto &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
</context>
</TS>
