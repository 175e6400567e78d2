<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Einmaleins-Training</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>Das Einmaleins lernen und üben, von 0 · 0 bis 9 · 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>Einmaleins;Malnehmen;Multiplikation;Rechnen;Mathematik;Üben;Grundschule;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Das Einmaleins lernen und üben</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee ist ein kleines Übungsprogramm für Kinder, das das Einmaleins beibringt und abfragt, jede Aufgabe von 0 · 0 bis 9 · 9, mit Bildern, Tönen und einer Belohnung für eine gute Runde.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Eine Reihe nach der anderen lernen, geschrieben wie auf Papier; ein Klick auf eine Aufgabe baut sie als Reihen von Formen auf, mit Tönen.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Eine Aufgabe nach der anderen üben und das Ergebnis tippen oder auf den Zifferntasten am Bildschirm klicken.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Die Zahl der richtigen Aufgaben, den Anteil in Prozent, die Zeiten und eine Schleife als Belohnung sehen, und die falschen Antworten neben den richtigen ansehen.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Die Zeit einer Runde vorwärts oder rückwärts zählen lassen und die Pause nach jeder Antwort wählen.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Ein Arbeitsblatt mit 100 Aufgaben drucken.</translation>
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
        <translation>ist zu groß für eine Hilfedatei</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>ist keine Hilfedatei, die dieses Fenster zeigen kann</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>Quillbee konnte seine Einstellungen nicht speichern.

Es ist kein Ordner dafür bekannt: HOME ist nicht gesetzt, und das Benutzerkonto hat keinen persönlichen Ordner.

Die Einstellungen, die seit dem Start von Quillbee gewählt wurden, sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>Die bisherige Datei ist unverändert.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>Es gab keine bisherige Datei, und es wurde auch keine angelegt.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Sie wurde so gelassen, wie sie ist.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>Die bisherige Datei konnte nicht wiederhergestellt werden und ist jetzt vielleicht unvollständig.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>Quillbee konnte seine Einstellungen nicht in der Datei „%1“ speichern.

%2

Die Einstellungen, die seit dem Start von Quillbee gewählt wurden, sind nicht gespeichert. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>Es ist eine Verknüpfung auf einen Ordner, nicht auf eine Datei.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>Es ist eine Verknüpfung auf eine benannte Pipe, nicht auf eine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>Es ist eine Verknüpfung auf ein Gerät, nicht auf eine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>Es ist eine Verknüpfung auf einen Socket, nicht auf eine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>Es ist eine Verknüpfung auf eine Datei, die es nicht gibt.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>Es ist eine Verknüpfung auf etwas, das keine Datei ist.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Es ist keine Datei.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>Das Laufwerk, auf dem sie liegt, kann nur gelesen, nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Auf dem Laufwerk ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Die Datei wäre größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>Das Laufwerk hat beim Schreiben einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Das System meldete: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>Der Ordner, in dem sie liegen soll, existiert nicht.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>Quillbee darf diese Datei nicht ändern.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>Quillbee darf nicht in den Ordner schreiben, in dem sie liegt.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>Der Ordner, in dem sie liegen soll, kann nicht angelegt werden: Eine Datei ist im Weg.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>Quillbee darf den Ordner, in dem sie liegen soll, nicht anlegen.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>Der Ordner, in dem sie liegen soll, kann nicht angelegt werden. Das System meldete: %1.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>Es ist eine Verknüpfung, die ein anderer Benutzer angelegt hat, oder eine in einem Ordner, den andere Benutzer ändern können, darum folgt Quillbee ihr nicht.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>LOS</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1.|PLATZ</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2.</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3.</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>LOBENDE|ERWÄHNUNG</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>Lernsoftware für|neugierige Kinder</translation>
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
        <translation>Gerechnet: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>Aufgaben gerechnet: %1</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Ohne Uhr</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>Gebrauchte Zeit: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>Zeit pro Aufgabe: %1 s</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>Aufgaben richtig: %1 (%2)</translation>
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
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 gleich %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 von %2: %3. Deine Antwort: %4. Richtig: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 Reihe mit %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, %2 Reihen mit %3</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, richtig</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, falsch</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>Plusaufgaben-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>Minusaufgaben-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>Malaufgaben-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>Geteiltaufgaben-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>Reihe: Zufall</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>Reihe:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>Aufgaben auf dem Blatt:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Ist der Drucker eingeschaltet und bereit?</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  Punkte_________  Zeit_________</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1: gemischte Reihen</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1: %2er-Reihe</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Blatt drucken</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Quillbee-Arbeitsblatt</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>Das Arbeitsblatt wird zum Drucker geschickt...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, darum kann das Arbeitsblatt nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>Der Druckdienst antwortet nicht, darum wurde das Arbeitsblatt nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>Der Drucker %1 nimmt gerade keine Aufträge an, darum wurde das Arbeitsblatt nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>Der Drucker %1 hat das Arbeitsblatt nicht angenommen, darum wurde es nicht gedruckt.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>Das Arbeitsblatt konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>Möchtest du das Arbeitsblatt stattdessen als PDF-Datei speichern? Diese Datei kannst du später drucken.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>Der Drucker %1 ist angehalten. Das Arbeitsblatt wartet in seiner Warteschlange.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>Es wird gedruckt, sobald der Drucker wieder läuft.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>auf dem Laufwerk ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>dieses Laufwerk kann nur gelesen werden.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>du darfst nicht in diesen Ordner schreiben.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>diesen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>etwas, das keine Datei ist, hat schon diesen Namen.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>die PDF-Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>das System meldete: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>Mach etwas Platz auf dem Laufwerk oder wähle einen anderen Ort und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Wähle einen anderen Namen und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>Wähle einen Ordner, in den du schreiben darfst, und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>Das Arbeitsblatt konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>Das Arbeitsblatt wurde als %1 im Ordner %2 gespeichert.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>du darfst die Datei mit diesem Namen nicht ändern.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>die Datei wäre größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>Bitte die Person, die diesen Computer betreut, größere Dateien zu erlauben, und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>Dieser Computer soll auf %1 drucken, aber es gibt keinen Drucker mit diesem Namen, darum kann das Arbeitsblatt nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>Der Druckdienst hat nicht rechtzeitig geantwortet. Das Blatt wird vielleicht noch gedruckt, sobald er antwortet.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>Das Arbeitsblatt wartet in der Warteschlange des Druckers %1, bis jemand es freigibt.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>Es wird gedruckt, sobald es freigegeben ist.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>dieser Name ist eine Verknüpfung, die ein anderer Benutzer angelegt hat, oder eine in einem Ordner, den andere Benutzer ändern können.</translation>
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
        <translation>„%1“</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The times sign of the study table, the practice problems, the review, the fact picture and the worksheet (7 x 8): &quot;x&quot; in English. Write the sign your schools write: &quot;·&quot; (U+00B7) or &quot;×&quot; (U+00D7).</extracomment>
        <translation>·</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillbee is brought to you free by your friends at Brightleaf.  Enjoy it and share it with friends.  Visit our web site to see our other programs for children!</source>
        <translation>Quillbee schenken dir deine Freunde von Brightleaf.  Viel Spaß damit, und gib es an Freunde weiter.  Besuch unsere Webseite und entdecke unsere anderen Programme für Kinder!</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Über Quillbee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefon %1</translation>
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
        <translation>Bild der Aufgabe</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>Die Aufgabe</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Obere Zahl</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>Gitterlinie</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Blatt drucken</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Deine Antwort:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>Üben beenden</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Üben starten</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Lernen mit Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Lernen mit Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>Üben mit Quillbee</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>Aufgabe klicken: Bild ansehen</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Ohne Uhr</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>Zählt vorwärts</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>Zählt rückwärts</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wähle</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Plus (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Minus (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>Mal (·)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>Geteilt (/)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>Üben mit Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Zifferntasten</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Fehler ansehen</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>Zeit zum Rückwärtszählen in Minuten</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>Einmaleins-Tafel</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>Übungsaufgabe</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>Gerechnete Aufgaben</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>Richtige Aufgaben</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>Start-Bild</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>Stopp-Bild</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>Schleife für den ersten Platz</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>Schleife für den zweiten Platz</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>Schleife für den dritten Platz</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>Schleife für eine lobende Erwähnung</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Belohnung</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Mit Enter beginnt eine Übungsrunde</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Quillbee-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
</TS>
