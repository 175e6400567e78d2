<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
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
        <translation>תרגול לוח הכפל</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>ללמוד ולתרגל את לוח הכפל, מ-⁠0 × 0 עד 9 × 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>לוח הכפל;כפל;כפולות;חשבון;מתמטיקה;תרגול;בית ספר יסודי;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>ללמוד ולתרגל את לוח הכפל</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>‏Quillbee היא תוכנת תרגול קטנה לילדים שמלמדת ובודקת את לוח הכפל, כל תרגיל מ-⁠0 × 0 עד 9 × 9, עם ציורים, צלילים ופרס על סבב טוב.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>ללמוד לוח אחד בכל פעם, כתוב כמו על דף; לחיצה על תרגיל מראה אותו נבנה משורות של צורות, עם צלילים.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>לתרגל תרגיל אחד בכל פעם, להקליד את התשובה או ללחוץ עליה במקשי המספרים שעל המסך.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>לראות כמה תרגילים נעשו וכמה מהם נכונים, את האחוז, את הזמנים וסרט פרס, ולעבור על התשובות השגויות לצד הנכונות.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>למדוד את זמן הסבב בספירה קדימה או לאחור, ולבחור את ההשהיה אחרי כל תשובה.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>להדפיס דף עבודה עם 100 תרגילים.</translation>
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
        <translation>גדול מדי בשביל קובץ עזרה</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>אינו קובץ עזרה שהחלון הזה יכול להציג</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>אינו קובץ</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>לא נפתח: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>‏Quillbee לא הצליחה לשמור את ההגדרות שלה.

לא ידועה תיקייה שאפשר לשמור בה אותן: HOME אינו מוגדר, ולחשבון אין תיקיית בית.

ההגדרות שנבחרו מאז ש-⁠Quillbee הופעלה לא נשמרו.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>הקובץ הקודם לא השתנה.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>לא היה קובץ קודם, וגם לא נוצר קובץ.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>הוא נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>לא ניתן היה להחזיר את הקובץ הקודם, וייתכן שעכשיו חסר בו משהו.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>‏Quillbee לא הצליחה לשמור את ההגדרות שלה בקובץ „‎%1‎”.

%2

ההגדרות שנבחרו מאז ש-⁠Quillbee הופעלה לא נשמרו. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>זהו קישור לתיקייה, לא לקובץ.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>זוהי תיקייה, לא קובץ.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>זהו קישור לצינור בעל שם, לא לקובץ.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>זהו צינור בעל שם, לא קובץ.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>זהו קישור להתקן, לא לקובץ.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>זהו התקן, לא קובץ.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>זהו קישור לשקע תקשורת, לא לקובץ.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>זהו שקע תקשורת, לא קובץ.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>זהו קישור לקובץ שאינו קיים.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>זהו קישור למשהו שאינו קובץ.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>זה אינו קובץ.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>את הדיסק שהוא נמצא עליו אפשר רק לקרוא, לא לכתוב עליו.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>לא נשאר מקום בדיסק.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>הקובץ היה גדול יותר ממה שהמערכת מרשה.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>ל-⁠Quillbee אין הרשאה לשנות את הקובץ הזה.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>ל-⁠Quillbee אין הרשאה לכתוב בתיקייה שהוא נמצא בה.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>התיקייה שהוא אמור להיות בה אינה קיימת.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>זהו קישור שמשתמש אחר יצר, או קישור בתיקייה שמשתמשים אחרים יכולים לשנות, ולכן Quillbee אינה הולכת בעקבותיו.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>הדיסק דיווח על שגיאה בזמן הכתיבה.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>המערכת דיווחה: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>אי אפשר ליצור את התיקייה שהוא אמור להיות בה: יש קובץ במקומה.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>ל-⁠Quillbee אין הרשאה ליצור את התיקייה שהוא אמור להיות בה.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>אי אפשר ליצור את התיקייה שהוא אמור להיות בה. המערכת דיווחה: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>צא</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>עצור</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>מקום|ראשון</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>שני</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>שלישי</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>ציון|לשבח</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>תוכנות לימוד|לילדים סקרנים</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 שניות</translation>
    </message>
    <message>
        <source>Tried: %1</source>
        <translation>תרגילים: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>נכונות: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>תרגילים שנעשו: %1</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>תשובות נכונות: %1 (%2)</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>בלי שעון</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>הזמן שעבר: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>זמן לכל תרגיל: %1 שניות</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; if your language is written from right to left (Hebrew, Arabic), &quot;LTR&quot; if it is written from left to right. It turns every window round: the controls placed from the right, the texts set from the right; the numbers and the problems stay as the schools write them.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>ועוד</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>פחות</translation>
    </message>
    <message>
        <source>times</source>
        <translation>כפול</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>חלקי</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>תרגיל %1: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 שווה %2</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, נכון</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, לא נכון</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>תוצאות</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 מתוך %2: %3. התשובה שלך: %4. התשובה הנכונה: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 שורה של %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, %2 שורות של %3</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>חיבור-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>חיסור-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>כפל-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>חילוק-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>לוח הכפל: מעורב</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>לוח הכפל:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>התרגילים בדף העבודה:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>בדקו שהמדפסת דולקת ומוכנה.</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1, לוח הכפל: מעורב</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1, לוח הכפל של %2</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  ציון_________  זמן_________</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>הדפסת דף עבודה</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>דף עבודה של Quillbee</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>שמירת דף העבודה כקובץ PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>שולחים את דף העבודה למדפסת...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>במחשב הזה לא הוגדרה מדפסת, ולכן אי אפשר להדפיס את דף העבודה.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>המחשב הזה מוגדר להדפיס במדפסת %1, אבל אין מדפסת בשם הזה, ולכן אי אפשר להדפיס את דף העבודה.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>שירות ההדפסה לא עונה, ולכן דף העבודה לא הודפס.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>שירות ההדפסה לא ענה בזמן. ייתכן שהדף עוד יודפס כשהשירות יענה.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>המדפסת %1 לא מקבלת עבודות כרגע, ולכן דף העבודה לא הודפס.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>המדפסת %1 לא קיבלה את דף העבודה, ולכן הוא לא הודפס.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>לא ניתן היה להדפיס את דף העבודה.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>לא ניתן היה להדפיס את דף העבודה במדפסת %1.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>לשמור את דף העבודה כקובץ PDF במקום זה? אפשר להדפיס את הקובץ מאוחר יותר.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;שמירה כקובץ PDF...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>המדפסת %1 מושהית. דף העבודה ממתין בתור שלה.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>הוא יודפס כשהמדפסת תפעל שוב.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>דף העבודה ממתין בתור ההדפסה של %1 עד שמישהו ישחרר אותו.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>הוא יודפס ברגע שישוחרר.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>לא נשאר מקום בדיסק.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>את הדיסק הזה אפשר רק לקרוא.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>אין לכם הרשאה לשנות את הקובץ בשם הזה.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>אין לכם הרשאה לכתוב בתיקייה הזאת.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>התיקייה הזאת אינה קיימת.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>כבר יש משהו שאינו קובץ בשם הזה.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>הקובץ היה גדול יותר ממה שהמערכת מרשה.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>השם הזה הוא קישור שמשתמש אחר יצר, או קישור בתיקייה שמשתמשים אחרים יכולים לשנות.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>לא ניתן היה ליצור את קובץ ה-⁠PDF.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>המערכת דיווחה: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>פנו מקום בדיסק, או בחרו מקום אחר, ונסו שוב.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>בחרו שם אחר ונסו שוב.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>בקשו ממי שמטפל במחשב הזה לאפשר קבצים גדולים יותר, ונסו שוב.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>בחרו תיקייה שמותר לכם לכתוב בה ונסו שוב.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>לא ניתן היה לשמור את דף העבודה בשם %1: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>דף העבודה נשמר בשם %1 בתיקייה %2.</translation>
    </message>
</context>
<context>
    <name>Writing</name>
    <message>
        <source>.</source>
        <extracomment>The decimal mark of numbers such as the pause of 1.00 seconds and the time per problem: &quot;.&quot; in English, &quot;,&quot; where the schools write a decimal comma.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage in the results, %1 being the number: &quot;80%&quot; in English. Write the space your schools put before the sign, if any, as a no-break space (U+00A0) or a narrow no-break space (U+202F), so that the sign never starts a line.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Quotation marks around a file&apos;s, a folder&apos;s or a printer&apos;s name in a message, %1 being the name: &quot;name&quot; in English. Write your language&apos;s own marks, with a no-break space inside them where your language puts a space.</extracomment>
        <translation>„‎%1‎”</translation>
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
        <translation>את Quillbee מביאים לכם בחינם החברים שלכם ב-⁠Brightleaf.  תיהנו ממנה ושתפו אותה עם חברים.  בקרו באתר שלנו וגלו את שאר התוכנות שלנו לילדים!</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>טלפון ‎%1</translation>
    </message>
    <message>
        <source>FAX %1</source>
        <translation>פקס ‎%1</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>אודות Quillbee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>יצירת קשר</translation>
    </message>
</context>
<context>
    <name>frmHMath</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Fact picture</source>
        <translation>ציור התרגיל</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>התרגיל</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>המספר העליון</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>המספר השני</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>המכפלה</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>קו</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>קו של הרשת</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>לחצו על תרגיל וראו ציור</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>שעון</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>בלי שעון</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>ספירה קדימה</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>ספירה לאחור</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>בחרו</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>התחלת תרגול</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>הדפסת דף עבודה</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;סיום</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;הבא</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>תוצאות</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;טעויות</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>לימוד</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>תרגול</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>לוח הכפל</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>מעורב</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>חיבור (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>חיסור (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>כפל (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>חילוק (:)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;מידע?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>מתרגלים עם Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>פקודות</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>מקשי המספרים</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>מעבר על הטעויות</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>אורך הספירה לאחור בדקות</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>טבלת הלימוד</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>תרגיל התרגול</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>מקש Enter מתחיל סבב תרגול</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>תרגילים שנעשו</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>תשובות נכונות</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>הקלדת %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>ציור ההתחלה</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>ציור העצירה</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>סרט של מקום ראשון</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>סרט של מקום שני</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>סרט של מקום שלישי</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>סרט של ציון לשבח</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>פרס</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>פעולות</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>התשובה שלך:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>התשובה הנכונה:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>סיום תרגול</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>לומדים עם Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>לומדים עם Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>מתרגלים עם Quillbee</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>העזרה של Quillbee</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>טקסט העזרה</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;תוכן</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;העזרה אינה זמינה&lt;/h2&gt;&lt;p&gt;קובץ העזרה &lt;b&gt;‎%1‎&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
