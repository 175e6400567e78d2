<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Tafels oefenen</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>Leer en oefen de tafels van 0 × 0 tot en met 9 × 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>tafels;keersommen;vermenigvuldigen;rekenen;wiskunde;oefenen;basisschool;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Leer en oefen de tafels van vermenigvuldiging</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee is een klein oefenprogramma voor kinderen dat de tafels van vermenigvuldiging leert en overhoort, alle sommen van 0 × 0 tot en met 9 × 9, met plaatjes, geluiden en een beloning voor een goede ronde.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Leer één tafel tegelijk, geschreven zoals op papier; klik op een som en zie hoe die wordt opgebouwd uit rijen vormen, met geluiden.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Oefen één som tegelijk: typ het antwoord of klik het aan op de cijfertoetsen op het scherm.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Zie hoeveel sommen goed zijn, het percentage, de tijden en een lint als beloning, en bekijk de foute antwoorden naast de goede.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Laat de tijd van een ronde vooruit of terug tellen, en kies de pauze na elk antwoord.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Print een werkblad met 100 sommen.</translation>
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
        <translation>is te groot voor een helpbestand</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>is geen helpbestand dat dit venster kan tonen</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>is niet gevonden</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>is geen bestand</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>kon niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>Quillbee kon zijn instellingen niet opslaan.

Er is geen map bekend om ze in op te slaan: HOME is niet ingesteld en het account heeft geen thuismap.

De instellingen die sinds de start van Quillbee zijn gekozen, zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>Het vorige bestand is niet veranderd.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>Er was geen vorig bestand, en er is ook geen nieuw gemaakt.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Het is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>Het vorige bestand kon niet worden teruggezet en is nu misschien onvolledig.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>Quillbee kon zijn instellingen niet opslaan in het bestand “%1”.

%2

De instellingen die sinds de start van Quillbee zijn gekozen, zijn niet opgeslagen. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>Het is een koppeling naar een map, niet naar een bestand.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>Het is een koppeling naar een benoemde pipe, niet naar een bestand.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Het is een benoemde pipe, geen bestand.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>Het is een koppeling naar een apparaat, niet naar een bestand.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Het is een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>Het is een koppeling naar een socket, niet naar een bestand.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Het is een socket, geen bestand.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>Het is een koppeling naar een bestand dat niet bestaat.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>Het is een koppeling naar iets wat geen bestand is.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>De schijf waarop het staat kan alleen gelezen worden, niet beschreven.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Er is geen ruimte meer over op de schijf.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Het bestand zou groter worden dan het systeem toestaat.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>De schijf meldde een fout bij het schrijven.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Het systeem meldde: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>De map waarin het moet staan, bestaat niet.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>Quillbee mag dat bestand niet veranderen.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>Quillbee mag niet schrijven in de map waarin het staat.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>De map waarin het moet staan, kan niet worden gemaakt: er staat een bestand in de weg.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>Quillbee mag de map waarin het moet staan niet maken.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>De map waarin het moet staan, kan niet worden gemaakt. Het systeem meldde: %1.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>Het is een koppeling die een andere gebruiker heeft gemaakt, of een koppeling in een map die andere gebruikers kunnen veranderen, dus Quillbee volgt hem niet.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>GA</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1e|PLAATS</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2e</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3e</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>EERVOLLE|VERMELDING</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>Leersoftware voor|nieuwsgierige kinderen</translation>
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
        <translation>Gemaakt: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Goed: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>Sommen gemaakt: %1</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Geen klok</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>Gebruikte tijd: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>Tijd per som: %1 s</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>Sommen goed: %1 (%2)</translation>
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
        <translation>min</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Som %1: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 van %2: %3. Jouw antwoord: %4. Goed antwoord: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 rij van %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, %2 rijen van %3</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, goed</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, fout</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>Plussommen-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>Minsommen-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>Keersommen-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>Deelsommen-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>Tafel: mix</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>Tafel:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>Sommen op het werkblad:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Staat de printer aan en is hij klaar?</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  Punten_________  Tijd_________</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1, tafel: mix</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1, tafel van %2</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Werkblad printen</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Quillbee-werkblad</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Werkblad als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>Het werkblad wordt naar de printer gestuurd...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>Er is geen printer ingesteld op deze computer, dus het werkblad kan niet worden geprint.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>De printservice antwoordt niet, dus het werkblad is niet geprint.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>De printer %1 neemt op dit moment geen werk aan, dus het werkblad is niet geprint.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>De printer %1 heeft het werkblad niet aangenomen, dus het is niet geprint.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Het werkblad kon niet worden geprint.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>Het werkblad kon niet worden geprint op %1.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>Wil je het werkblad in plaats daarvan als PDF-bestand opslaan? Dat bestand kun je later printen.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;opslaan...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>De printer %1 is gepauzeerd. Het werkblad wacht in de wachtrij.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>Het wordt geprint zodra de printer weer aan het werk gaat.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>er is geen ruimte meer over op de schijf.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>die schijf kan alleen gelezen worden.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>je mag niet schrijven in die map.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>die map bestaat niet.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>iets wat geen bestand is, heeft die naam al.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>het PDF-bestand kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>het systeem meldde: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>Maak wat ruimte vrij op de schijf, of kies een andere plek, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Kies een andere naam en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>Kies een map waarin je mag schrijven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>Het werkblad kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>Het werkblad is opgeslagen als %1 in de map %2.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>je mag het bestand met die naam niet veranderen.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>het bestand zou groter worden dan het systeem toestaat.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>Vraag degene die deze computer beheert om grotere bestanden toe te staan, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>Deze computer moet printen op %1, maar er is geen printer met die naam, dus het werkblad kan niet worden geprint.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>De printservice heeft niet op tijd geantwoord. Het werkblad wordt misschien nog geprint zodra hij antwoordt.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>Het werkblad wacht in de wachtrij van de printer %1 tot iemand het vrijgeeft.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>Het wordt geprint zodra het is vrijgegeven.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>die naam is een koppeling die een andere gebruiker heeft gemaakt, of een koppeling in een map die andere gebruikers kunnen veranderen.</translation>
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
        <translation>“%1”</translation>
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
        <translation>Quillbee krijg je gratis van je vrienden bij Brightleaf.  Veel plezier ermee, en deel het met je vrienden.  Kijk op onze website voor onze andere programma&apos;s voor kinderen!</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Over Quillbee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefoon %1</translation>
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
        <translation>Plaatje van de som</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>De som</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Bovenste getal</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Tweede getal</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Streep</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>Rasterlijn</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Werkblad printen</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Bekijken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>Soorten</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Jouw antwoord:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Goed antwoord:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>Stop met oefenen</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Begin met oefenen</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Leren met Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Leren met Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>Oefenen met Quillbee</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>Klik op een som voor een plaatje</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Geen klok</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Leren</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Plus (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Min (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>Keer (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>Delen (:)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>Oefenen met Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Cijfertoetsen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Fouten bekijken</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>Tijd om af te tellen, in minuten</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>Tafel om te leren</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>Oefensom</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>Gemaakte sommen</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>Goede sommen</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Toets %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>Startplaatje</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>Stopplaatje</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>Lint voor de eerste plaats</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>Lint voor de tweede plaats</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>Lint voor de derde plaats</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>Lint voor een eervolle vermelding</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Beloning</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Enter begint een oefenronde</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Quillbee-help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;De help is niet beschikbaar&lt;/h2&gt;&lt;p&gt;Het helpbestand &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
</context>
</TS>
