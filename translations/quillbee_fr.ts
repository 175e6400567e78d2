<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Entraînement aux tables de multiplication</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>Apprendre et réviser les tables de multiplication, de 0 × 0 à 9 × 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>tables de multiplication;multiplication;calcul;mathématiques;maths;exercices;école;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Apprendre et réviser les tables de multiplication</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee est un petit logiciel d&apos;entraînement pour les enfants, qui fait apprendre et réviser les tables de multiplication, de 0 × 0 à 9 × 9, avec des images, des sons et une récompense pour une bonne série.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Étudier une table à la fois, écrite comme sur papier ; cliquer sur un calcul pour le voir construit en rangées de formes, avec des sons.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>S&apos;exercer un calcul à la fois, en tapant la réponse ou en la cliquant sur le pavé numérique à l&apos;écran.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Voir le nombre de calculs justes, le pourcentage, les temps et un ruban de récompense, et revoir les erreurs à côté des bonnes réponses.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Chronométrer une série ou lancer un décompte, et choisir la pause après chaque réponse.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Imprimer une fiche de 100 calculs.</translation>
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
        <translation>est trop grand pour un fichier d&apos;aide</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>n&apos;est pas un fichier d&apos;aide que cette fenêtre peut afficher</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>n&apos;a pas pu être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>Quillbee n&apos;a pas pu enregistrer ses réglages.

Aucun dossier n&apos;est connu pour les garder&#xa0;: HOME n&apos;est pas défini, et le compte n&apos;a pas de dossier personnel.

Les réglages choisis depuis le démarrage de Quillbee n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>Le fichier précédent n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>Il n&apos;y avait pas de fichier précédent, et aucun n&apos;a été créé.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>Le fichier précédent n&apos;a pas pu être remis en place et est peut-être incomplet.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>Quillbee n&apos;a pas pu enregistrer ses réglages dans le fichier «&#xa0;%1&#xa0;».

%2

Les réglages choisis depuis le démarrage de Quillbee n&apos;ont pas été enregistrés. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>C&apos;est un lien vers un dossier, pas vers un fichier.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>C&apos;est un lien vers un tube nommé, pas vers un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>C&apos;est un lien vers un périphérique, pas vers un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>C&apos;est un lien vers un socket, pas vers un fichier.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>C&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>C&apos;est un lien vers un fichier qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>C&apos;est un lien vers quelque chose qui n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>Le disque sur lequel il se trouve peut seulement être lu, pas écrit.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Il n&apos;y a plus de place sur le disque.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Le fichier serait plus grand que ce que le système permet.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>Le disque a signalé une erreur pendant l&apos;écriture.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Le système a signalé : %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>Le dossier qui doit le contenir n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>Quillbee n&apos;a pas le droit de modifier ce fichier.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>Quillbee n&apos;a pas le droit d&apos;écrire dans le dossier qui le contient.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>Le dossier qui doit le contenir ne peut pas être créé&#xa0;: un fichier est à sa place.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>Quillbee n&apos;a pas le droit de créer le dossier qui doit le contenir.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>Le dossier qui doit le contenir ne peut pas être créé. Le système a signalé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>C&apos;est un lien créé par un autre utilisateur, ou placé dans un dossier que d&apos;autres utilisateurs peuvent modifier, donc Quillbee ne le suit pas.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>GO</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1RE|PLACE</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2E</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3E</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>ENCOURA-|GEMENTS</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>Logiciels éducatifs|pour enfants curieux</translation>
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
        <translation>Faits : %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Justes : %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>Calculs faits : %1</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Sans chrono</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>Temps passé : %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>Temps par calcul : %1 s</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>Calculs justes : %1 (%2)</translation>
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
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Calcul %1 : %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 égale %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 sur %2 : %3. Ta réponse : %4. La bonne réponse : %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 rangée de %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, %2 rangées de %3</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, juste</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, faux</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>Additions-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>Soustractions-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>Multiplications-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>Divisions-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>Table : au hasard</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>Table :%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>Calculs sur la fiche :</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Vérifie que l&apos;imprimante est allumée et prête.</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  Note_________  Temps_________</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1 : tables au hasard</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1 : table de %2</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimer une fiche</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Fiche Quillbee</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Enregistrer la fiche en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>Envoi de la fiche à l&apos;imprimante...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur, la fiche ne peut donc pas être imprimée.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>Le service d&apos;impression ne répond pas, la fiche n&apos;a donc pas été imprimée.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte aucun travail pour le moment, la fiche n&apos;a donc pas été imprimée.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté la fiche, elle n&apos;a donc pas été imprimée.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>La fiche n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>La fiche n&apos;a pas pu être imprimée sur %1.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>Veux-tu plutôt enregistrer la fiche dans un fichier PDF&#xa0;? Tu pourras imprimer ce fichier plus tard.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>L&apos;imprimante %1 est en pause. La fiche attend dans sa file d&apos;attente.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>Elle sera imprimée quand l&apos;imprimante repartira.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>il n&apos;y a plus de place sur le disque.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>ce disque peut seulement être lu.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>tu n&apos;as pas le droit d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>ce dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>quelque chose qui n&apos;est pas un fichier porte déjà ce nom.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>le fichier PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>le système a signalé : %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>Libère de la place sur le disque, ou choisis un autre endroit, puis réessaie.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Choisis un autre nom, puis réessaie.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>Choisis un dossier où tu peux écrire, puis réessaie.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>La fiche n&apos;a pas pu être enregistrée sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>La fiche a été enregistrée sous %1 dans le dossier %2.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>tu n&apos;as pas le droit de modifier le fichier qui porte ce nom.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>le fichier serait plus grand que ce que le système permet.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>Demande à la personne qui s&apos;occupe de cet ordinateur d&apos;autoriser des fichiers plus grands, puis réessaie.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>Cet ordinateur doit imprimer sur %1, mais aucune imprimante ne porte ce nom, la fiche ne peut donc pas être imprimée.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>Le service d&apos;impression n&apos;a pas répondu à temps. La page sera peut-être encore imprimée quand il répondra.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>La fiche attend dans la file d&apos;attente de l&apos;imprimante %1 jusqu&apos;à ce que quelqu&apos;un la libère.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>Elle sera imprimée dès qu&apos;elle aura été libérée.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>ce nom est un lien créé par un autre utilisateur, ou placé dans un dossier que d&apos;autres utilisateurs peuvent modifier.</translation>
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
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Quotation marks around a file&apos;s, a folder&apos;s or a printer&apos;s name in a message, %1 being the name: &quot;name&quot; in English. Write your language&apos;s own marks, with a no-break space inside them where your language puts a space.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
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
        <translation>Quillbee t&apos;est offert par tes amis de Brightleaf.  Profite-en et partage-le avec tes amis.  Visite notre site web pour découvrir nos autres programmes pour les enfants&#xa0;!</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>À propos de Quillbee</translation>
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
        <translation>Téléphone %1</translation>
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
        <translation>Image du calcul</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>Le calcul</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Nombre du haut</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Deuxième nombre</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>Ligne de la grille</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimer une fiche</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Ta réponse :</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Bonne réponse :</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>Arrêter l&apos;exercice</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Commencer l&apos;exercice</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Étudier avec Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Étudier avec Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>S&apos;exercer avec Quillbee</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>Clique sur un calcul : son image</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Sans chrono</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisis</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Étudier</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S&apos;exercer</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Addition (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Soustraction (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>Multiplication (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>Division (/)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Infos ?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>S&apos;exercer avec Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revoir les erreurs</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>Durée du décompte en minutes</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>Table à étudier</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>Calcul à faire</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>Calculs faits</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>Calculs justes</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>Image de départ</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>Image d&apos;arrêt</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>Ruban de la première place</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>Ruban de la deuxième place</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>Ruban de la troisième place</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>Ruban d&apos;encouragement</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Récompense</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Entrée commence un exercice</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Aide de Quillbee</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L&apos;aide n&apos;est pas disponible&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
</context>
</TS>
