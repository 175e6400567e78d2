<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Ćwiczenia z tabliczki mnożenia</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>Ucz się i ćwicz tabliczkę mnożenia od 0 · 0 do 9 · 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>tabliczka mnożenia;mnożenie;arytmetyka;matematyka;liczenie;ćwiczenia;szkoła podstawowa;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Ucz się i ćwicz tabliczkę mnożenia</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee to mały program do ćwiczeń dla dzieci, który uczy i sprawdza tabliczkę mnożenia, wszystkie działania od 0 · 0 do 9 · 9, z obrazkami, dźwiękami i nagrodą za udane ćwiczenia.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Ucz się mnożenia przez jedną liczbę naraz, z działaniami zapisanymi jak w zeszycie; kliknij działanie, a zobaczysz, jak układa się z rzędów kształtów, z dźwiękami.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Ćwicz jedno działanie po drugim, wpisując wynik albo klikając go na klawiszach z cyframi na ekranie.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Zobacz, ile działań jest dobrze, jaki to procent, czasy i wstęgę w nagrodę, i obejrzyj błędne odpowiedzi obok dobrych.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Mierz czas ćwiczenia, licząc w górę albo w dół, i wybierz przerwę po każdej odpowiedzi.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Wydrukuj kartę pracy ze 100 działaniami.</translation>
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
        <translation>jest za duży, aby mógł być plikiem pomocy</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>nie jest plikiem pomocy, który to okno umie pokazać</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>nie został znaleziony</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>nie jest plikiem</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>nie dał się otworzyć: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>Quillbee nie mógł zapisać swoich ustawień.

Nie wiadomo, w jakim folderze je trzymać: zmienna HOME nie jest ustawiona, a konto nie ma folderu domowego.

Ustawienia wybrane od uruchomienia Quillbee nie zostały zapisane.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>Poprzedni plik się nie zmienił.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>Nie było poprzedniego pliku i żaden nie został utworzony.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Został pozostawiony bez zmian.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>Poprzedniego pliku nie udało się przywrócić i może być teraz niekompletny.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>Quillbee nie mógł zapisać swoich ustawień w pliku „%1”.

%2

Ustawienia wybrane od uruchomienia Quillbee nie zostały zapisane. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>To jest dowiązanie do folderu, a nie do pliku.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>To jest dowiązanie do potoku nazwanego, a nie do pliku.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>To jest potok nazwany, a nie plik.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>To jest dowiązanie do urządzenia, a nie do pliku.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>To jest urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>To jest dowiązanie do gniazda, a nie do pliku.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>To jest gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>To jest dowiązanie do pliku, który nie istnieje.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>To jest dowiązanie do czegoś, co nie jest plikiem.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>Dysk, na którym się znajduje, można tylko czytać, nie można na nim zapisywać.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Na dysku nie ma już miejsca.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Plik byłby większy, niż pozwala system.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>Dysk zgłosił błąd podczas zapisywania.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>System zgłosił: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>Folder, w którym powinien się znajdować, nie istnieje.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>Quillbee nie ma pozwolenia, żeby zmienić ten plik.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>Quillbee nie ma pozwolenia, żeby zapisywać w folderze, w którym się znajduje.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>Nie można utworzyć folderu, w którym powinien się znajdować: na jego miejscu jest plik.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>Quillbee nie ma pozwolenia, żeby utworzyć folder, w którym powinien się znajdować.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>Nie można utworzyć folderu, w którym powinien się znajdować. System zgłosił: %1.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>To jest dowiązanie, które utworzył inny użytkownik, albo dowiązanie w folderze, który mogą zmieniać inni użytkownicy, więc Quillbee z niego nie korzysta.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>JUŻ</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1.|MIEJSCE</translation>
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
        <translation>WYRÓŻ-|NIENIE</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>Programy edukacyjne|dla ciekawskich dzieci</translation>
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
        <translation>Zrobione: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Dobrze: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>Zrobione działania: %1</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Bez zegara</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>Czas pracy: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>Czas na działanie: %1 s</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>Dobrze rozwiązane: %1 (%2)</translation>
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
        <translation>razy</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>podzielić przez</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Działanie %1: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 równa się %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 z %2: %3. Twoja odpowiedź: %4. Dobra odpowiedź: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 rząd po %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, rzędów: %2, po %3 w każdym</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, dobrze</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, źle</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>Dodawanie-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>Odejmowanie-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>Mnożenie-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>Dzielenie-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>Liczba: losowo</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>Liczba:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>Działania na karcie:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Sprawdź, czy drukarka jest włączona i gotowa.</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  Punkty_________  Czas_________</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1, liczba: losowo</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1, liczba: %2</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Drukuj kartę pracy</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Karta pracy Quillbee</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Zapisz kartę pracy jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>Karta pracy jest wysyłana do drukarki...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>Na tym komputerze nie ma ustawionej drukarki, więc nie można wydrukować karty pracy.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>Usługa drukowania nie odpowiada, więc karta pracy nie została wydrukowana.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>Drukarka %1 nie przyjmuje teraz żadnych zadań, więc karta pracy nie została wydrukowana.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>Drukarka %1 nie przyjęła karty pracy, więc nie została ona wydrukowana.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Nie udało się wydrukować karty pracy.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>Nie udało się wydrukować karty pracy na drukarce %1.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>Czy chcesz zamiast tego zapisać kartę pracy jako plik PDF? Ten plik możesz wydrukować później.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>Drukarka %1 jest wstrzymana. Karta pracy czeka w jej kolejce.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>Zostanie wydrukowana, gdy drukarka znowu ruszy.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>na dysku nie ma już miejsca.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>ten dysk można tylko czytać.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>nie możesz zapisywać w tym folderze.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>ten folder nie istnieje.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>coś, co nie jest plikiem, ma już tę nazwę.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>nie udało się utworzyć pliku PDF.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>system zgłosił: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>Zrób trochę miejsca na dysku albo wybierz inne miejsce i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Wybierz inną nazwę i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>Wybierz folder, w którym możesz zapisywać, i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>Nie udało się zapisać karty pracy jako %1: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>Karta pracy została zapisana jako %1 w folderze %2.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>nie możesz zmieniać pliku o tej nazwie.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>plik byłby większy, niż pozwala system.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>Poproś osobę, która opiekuje się tym komputerem, żeby pozwoliła na większe pliki, i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>Ten komputer ma drukować na %1, ale nie ma drukarki o tej nazwie, więc nie można wydrukować karty pracy.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>Usługa drukowania nie odpowiedziała na czas. Karta pracy może się jeszcze wydrukować, gdy usługa odpowie.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>Karta pracy czeka w kolejce drukarki %1, dopóki ktoś jej nie zwolni.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>Zostanie wydrukowana, gdy tylko zostanie zwolniona.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>ta nazwa to dowiązanie, które utworzył inny użytkownik, albo dowiązanie w folderze, który mogą zmieniać inni użytkownicy.</translation>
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
        <translation>„%1”</translation>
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
        <translation>Quillbee dostajesz za darmo od swoich przyjaciół z Brightleaf.  Baw się dobrze i podziel się nim z przyjaciółmi.  Odwiedź naszą stronę internetową i poznaj nasze inne programy dla dzieci!</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>O programie Quillbee</translation>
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
        <translation>Faks %1</translation>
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
        <translation>Obrazek działania</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Górna liczba</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Druga liczba</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Kreska</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>Linia siatki</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Drukuj kartę pracy</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Błędy</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>Rodzaje</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Twoja odpowiedź:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Dobrze:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>Zakończ ćwiczenia</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Zacznij ćwiczenia</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Nauka z Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Nauka z Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>Ćwiczenia z Quillbee</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>Kliknij działanie i zobacz obrazek</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Bez zegara</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Dodawanie (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Odejmowanie (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>Mnożenie (·)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>Dzielenie (:)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>Ćwiczenia z Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klawisze cyfr</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Przegląd błędów</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>Czas odliczania w minutach</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>Tabliczka do nauki</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>Działanie do rozwiązania</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>Zrobione działania</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>Dobrze rozwiązane działania</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Klawisz %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>Obrazek startu</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>Obrazek stopu</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>Wstęga za pierwsze miejsce</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>Wstęga za drugie miejsce</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>Wstęga za trzecie miejsce</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>Wstęga za wyróżnienie</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Nagroda</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Enter zaczyna ćwiczenia</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Pomoc programu Quillbee</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Pomoc nie jest dostępna&lt;/h2&gt;&lt;p&gt;Plik pomocy &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
</context>
</TS>
