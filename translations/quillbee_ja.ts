<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>九九のれんしゅう</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>0 × 0 から 9 × 9 までの九九をおぼえて、れんしゅうします</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>九九;くく;かけ算;掛け算;算数;計算;ドリル;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>九九をおぼえて、れんしゅうします</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee は、0 × 0 から 9 × 9 までの九九を教えて、おぼえたかをたしかめる、子ども向けの小さなドリルソフトです。絵と音があり、よくできたらごほうびがもらえます。</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>九九を1つのだんずつ、紙に書くときと同じ形でおぼえます。しきをクリックすると、形をならべた列で組み立てた絵が、音といっしょに見られます。</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>もんだいを1もんずつれんしゅうします。答えはキーボードで打つか、画面の数字キーをクリックして入れます。</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>といた数、せいかいのわりあい、かかった時間とごほうびのリボンが見られます。まちがえた答えは、正しい答えとならべて見直せます。</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>れんしゅうの時間をはかったり、のこり時間を数えたりできます。答えのあとのまち時間もえらべます。</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>100もんのプリントをいんさつできます。</translation>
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
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the help file is larger than any help (the text that starts &quot;&lt;h2&gt;Help is not available&quot;): in lower case, without a full stop.</extracomment>
        <translation>は大きすぎるため、ヘルプファイルとして開けません</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the file is not text: in lower case, without a full stop.</extracomment>
        <translation>は、このビューアーで表示できるヘルプファイルではありません</translation>
    </message>
    <message>
        <source>could not be found</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when there is no help file: in lower case, without a full stop.</extracomment>
        <translation>が見つかりません</translation>
    </message>
    <message>
        <source>is not a file</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the help file is a folder or a device: in lower case, without a full stop.</extracomment>
        <translation>はファイルではありません</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the file cannot be read: %1 the system&apos;s own words for why; in lower case, without a full stop.</extracomment>
        <translation>を開けませんでした：%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <extracomment>The message at Exit when the options cannot be saved because no folder is known to keep them in (the user&apos;s home folder is not set).</extracomment>
        <translation>Quillbee の設定を保存できませんでした。

保存先のフォルダーがわかりません。HOME が設定されておらず、このアカウントにはホームフォルダーがありません。

Quillbee を起動してから選んだ設定は保存されていません。</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): the file that held them is as it was.</extracomment>
        <translation>前のファイルはそのまま残っています。</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): there was no file, and none is left behind.</extracomment>
        <translation>前のファイルはなく、新しいファイルも作られていません。</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;), their file being a folder or a device: it is left alone.</extracomment>
        <translation>そのままにしてあります。</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): the old file could not be put back.</extracomment>
        <translation>前のファイルを元に戻せなかったため、ファイルが不完全になっているかもしれません。</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <extracomment>The message at Exit when the options cannot be saved: %1 the options file&apos;s name (write your quotation marks around it), %2 why (a sentence of this context, said of that file), %3 what became of the old file (another sentence of this context).</extracomment>
        <translation>Quillbee の設定をファイル「%1」に保存できませんでした。

%2

Quillbee を起動してから選んだ設定は保存されていません。%3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、フォルダーへのリンクです。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、フォルダーです。</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、名前付きパイプへのリンクです。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、名前付きパイプです。</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、デバイスへのリンクです。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、デバイスです。</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、ソケットへのリンクです。</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではなく、ソケットです。</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>存在しないファイルへのリンクです。</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではないものへのリンクです。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルではありません。</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>このファイルのあるディスクは読み取り専用で、書き込めません。</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ディスクに空きがありません。</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ファイルが、システムで許可されている大きさを超えてしまいます。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee には、このファイルを変更する権限がありません。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee には、保存先のフォルダーに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>保存先のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>ほかのユーザーが作ったリンクか、ほかのユーザーが変更できるフォルダーにあるリンクなので、Quillbee はこのリンクをたどりません。</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>書き込み中に、ディスクがエラーを報告しました。</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>システムからの報告：%1。</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>保存先のフォルダーを作れません。同じ名前のファイルがあります。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee には、保存先のフォルダーを作る権限がありません。</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>保存先のフォルダーを作れません。システムからの報告：%1。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>どん</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>止まれ</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1位|おめでとう</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2位</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3位</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>よく|がんばりました</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>知りたがりの子どもの|学習ソフト</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 sec</source>
        <extracomment>The pause after each answer, over the bar of the box &quot;Delay&quot;: %1 the seconds, with two decimals (1.00).</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Tried: %1</source>
        <extracomment>At the top left of the practice picture during a run: how many problems have been answered.</extracomment>
        <translation>といた数：%1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <extracomment>At the top right of the practice picture during a run: how many answers were right.</extracomment>
        <translation>せいかい：%1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <extracomment>The first line of the results after a run: how many problems were answered.</extracomment>
        <translation>といたもんだい：%1</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>せいかいしたもんだい：%1（%2）</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <extracomment>The third line of the results after a run without the clock.</extracomment>
        <translation>タイマーなし</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <extracomment>The third line of the results after a timed run: %1 the time the run took, as 2:05 (minutes and seconds).</extracomment>
        <translation>かかった時間：%1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <extracomment>The fourth line of the results after a timed run: the average time for a problem, %1 the seconds with two decimals (0.73).</extracomment>
        <translation>1もんの時間：%1秒</translation>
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
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;7 plus 8&quot;): the operation&apos;s word.</extracomment>
        <translation>たす</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;8 minus 7&quot;): the operation&apos;s word.</extracomment>
        <translation>ひく</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;7 times 8&quot;): the operation&apos;s word.</extracomment>
        <translation>かける</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;56 divided by 8&quot;): the operation&apos;s word.</extracomment>
        <translation>わる</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <extracomment>A problem as a screen reader reads it: %1 the first number, %2 the operation&apos;s word (&quot;times&quot;), %3 the second number.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <extracomment>Heard from a screen reader as each problem of a run comes up: %1 its number in the run, %2 the problem in words.</extracomment>
        <translation>%1もんめ：%2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <extracomment>Heard as the answer is typed, and as a fact of the study table is chosen: %1 the problem in words, %2 the answer.</extracomment>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <extracomment>Heard when an answer is judged right: %1 the problem with its answer in words (&quot;7 times 8 equals 56&quot;).</extracomment>
        <translation>%1、せいかい</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <extracomment>Heard when an answer is judged wrong: %1 the problem with its answer in words (&quot;7 times 8 equals 54&quot;).</extracomment>
        <translation>%1、まちがい</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Heard first when the results show after a run; the results&apos; lines follow.</extracomment>
        <translation>けっか</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <extracomment>Heard for each wrong answer in the review: %1 its place, %2 how many there are, %3 the problem in words, %4 the child&apos;s answer, %5 the right one.</extracomment>
        <translation>%2もんのうち%1もんめ：%3。きみの答え：%4。正しい答え：%5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <extracomment>Heard when the fact picture is built: %1 the fact in words, %2 the number of rows (one), %3 the shapes in each row.</extracomment>
        <translation>%1、%3こずつ%2れつ</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <extracomment>Heard when the fact picture is built: %1 the fact in words, %2 the number of rows (two or more), %3 the shapes in each row.</extracomment>
        <translation>%1、%3こずつ%2れつ</translation>
    </message>
    <message>
        <source>Time %1</source>
        <comment>the clock counting up: Time 0:42</comment>
        <extracomment>The clock counting up, as a screen reader tells the state of a run: %1 the time, as 0:42.</extracomment>
        <translation>時間 %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>the clock counting down: 0:42 left</comment>
        <extracomment>The clock counting down, as a screen reader tells the state of a run: %1 the time left, as 0:42.</extracomment>
        <translation>のこり %1</translation>
    </message>
    <message>
        <source>Tried %1, correct %2</source>
        <comment>the score lines: problems tried, problems correct</comment>
        <extracomment>The score of a run, as a screen reader tells its state: %1 the problems tried, %2 those answered right.</extracomment>
        <translation>といた %1、せいかい %2</translation>
    </message>
    <message>
        <source>Practice stopped</source>
        <extracomment>What a screen reader says when the child stops a run before answering anything.</extracomment>
        <translation>れんしゅうをやめました</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>What a screen reader says when the count-down reaches 0:00, before the results.</extracomment>
        <translation>時間になりました</translation>
    </message>
    <message>
        <source>Enter: %1</source>
        <comment>the button that the Enter key presses</comment>
        <extracomment>Heard at the end of the results: %1 the caption of the button that the Enter key presses.</extracomment>
        <translation>Enter：%1</translation>
    </message>
    <message>
        <source>Pause %1</source>
        <comment>the pause after each answer: Pause 1.05 sec</comment>
        <extracomment>Heard after the pause after each answer was changed on its scroll bar: %1 the pause as its label shows it (1.05 sec).</extracomment>
        <translation>まち時間 %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Addition-Subtraction&quot;): keep the hyphen.</extracomment>
        <translation>たし算、</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Addition-Subtraction&quot;): keep the hyphen.</extracomment>
        <translation>ひき算、</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Multiplication-Division&quot;): keep the hyphen.</extracomment>
        <translation>かけ算、</translation>
    </message>
    <message>
        <source>Division-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Multiplication-Division&quot;): keep the hyphen.</extracomment>
        <translation>わり算、</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <extracomment>In the box that asks before printing a worksheet, under the ticked operations, when the practice factor is Random.</extracomment>
        <translation>だん：ランダム</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <extracomment>In the box that asks before printing a worksheet, under the ticked operations: the practice factor, %1 the factor after a space (&quot; 7&quot;).</extracomment>
        <translation>だん：%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <extracomment>The first line of the box that asks before printing a worksheet; the ticked operations follow, one a line.</extracomment>
        <translation>プリントのもんだい：</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <extracomment>The last line of the box that asks before printing a worksheet.</extracomment>
        <translation>プリンターの電源が入っていて、じゅんびができているか、たしかめてください。</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1：ランダムなだん</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1：%2のだん</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <extracomment>The heading at the top of the printed worksheet, in Courier New: %1 the publisher&apos;s name and telephone number. Keep the underscores, on which the child writes the score and the time; the whole heading is at most 75 letters.</extracomment>
        <translation>Numblossom, %1  とく点_________  時間_________</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <extracomment>The title of the boxes of the printing: the box that says why the worksheet was not printed, and those that follow it.</extracomment>
        <translation>プリントをいんさつ</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <extracomment>The worksheet&apos;s name as a job in the printer&apos;s queue, and the name offered for the PDF file.</extracomment>
        <translation>Quillbee のプリント</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <extracomment>The title of the dialog that saves the worksheet as a PDF file.</extracomment>
        <translation>プリントを PDF で保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>The kind of file in the dialog that saves the worksheet as a PDF file: keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <extracomment>Shown in a small box while the worksheet goes to the printer.</extracomment>
        <translation>プリントをプリンターに送っています…</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>このコンピューターにはプリンターが設定されていないため、プリントを印刷できません。</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>このコンピューターは %1 で印刷するように設定されていますが、その名前のプリンターがないため、プリントを印刷できません。</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>印刷サービスが応答しないため、プリントは印刷されませんでした。</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>印刷サービスが時間内に応答しませんでした。応答があれば、あとで印刷されるかもしれません。</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>プリンター %1 はいま印刷を受け付けていないため、プリントは印刷されませんでした。</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>プリンター %1 がプリントを受け付けなかったため、印刷されませんでした。</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>プリントを印刷できませんでした。</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>プリントを %1 で印刷できませんでした。</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <extracomment>Under the reason, in the box that offers to save the worksheet as a PDF file.</extracomment>
        <translation>かわりに、プリントを PDF ファイルとして保存しますか？ そのファイルは、あとで印刷できます。</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <extracomment>The button of that box that saves the PDF file (the other is Qt&apos;s own Cancel); the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>PDF で保存(&amp;S)…</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <extracomment>The box when the worksheet has gone to a printer that is paused: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>プリンター %1 は一時停止しています。プリントは印刷待ちの列で待っています。</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <extracomment>Under it, in the same box.</extracomment>
        <translation>プリンターが再開されると印刷されます。</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <extracomment>The box when the worksheet has gone to a printer whose queue holds it: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>プリントは、だれかが保留を解除するまで、%1 の印刷待ちの列で待っています。</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <extracomment>Under it, in the same box.</extracomment>
        <translation>保留が解除されると印刷されます。</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>ディスクに空きがありません。</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>そのディスクは読み取り専用です。</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>その名前のファイルを変更する権限がありません。</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>そのフォルダーに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>そのフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>ファイルではないものが、すでにその名前を使っています。</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>ファイルが、システムで許可されている大きさを超えてしまいます。</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>その名前は、ほかのユーザーが作ったリンクか、ほかのユーザーが変更できるフォルダーにあるリンクです。</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>PDF ファイルを作れませんでした。</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>システムからの報告：%1。</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>ディスクに空きを作るか、別の場所を選んで、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>別の名前を選んで、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>このコンピューターの管理者に、もっと大きなファイルを許可してもらってから、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>書き込めるフォルダーを選んで、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>The box when the PDF file could not be saved: %1 the file&apos;s name, in the quotes of the context Writing, %2 why (a text of this context that starts in lower case).</extracomment>
        <translation>プリントを %1 として保存できませんでした：%2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <extracomment>The box after the PDF file is saved: %1 the file&apos;s name, %2 its folder, each in the quotes of the context Writing.</extracomment>
        <translation>プリントを %1 として、フォルダー %2 に保存しました。</translation>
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
        <translation>「%1」</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The times sign of the study table, the practice problems, the review, the fact picture and the worksheet (7 x 8): &quot;x&quot; in English. Write the sign your schools write: &quot;·&quot; (U+00B7) or &quot;×&quot; (U+00D7).</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>/</source>
        <extracomment>The division sign of the practice problems, the review and the worksheet when they divide (12 / 3), and of the option &quot;Division (/)&quot;: &quot;/&quot; in English. Write the sign your schools write: &quot;:&quot; or &quot;÷&quot; (U+00F7).</extracomment>
        <translation>÷</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillbee is brought to you free by your friends at Brightleaf.  Enjoy it and share it with friends.  Visit our web site to see our other programs for children!</source>
        <extracomment>The About window&apos;s red panel, wrapped inside it, in Comic Neue: that face has no narrow no-break space (U+202F), so write U+00A0 where a no-break space is needed. One space between sentences (the English two are the original&apos;s).</extracomment>
        <translation>Quillbee は、Brightleaf のなかまから、きみへのむりょうのプレゼントです。たのしくつかって、友だちにもわけてあげてね。ウェブサイトでは、子どものためのほかのソフトも見られるよ！</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <extracomment>A line of the About window&apos;s contact block: %1 the telephone number.</extracomment>
        <translation>TEL %1</translation>
    </message>
    <message>
        <source>FAX %1</source>
        <extracomment>A line of the About window&apos;s contact block: %1 the fax number.</extracomment>
        <translation>FAX %1</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <extracomment>The title of the About window, the window that opens first.</extracomment>
        <translation>Quillbee について</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The About window&apos;s button that closes it; the same word as the fact picture&apos;s OK and the results&apos; OK. The letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>What a screen reader calls the About window&apos;s contact block.</extracomment>
        <translation>連絡先</translation>
    </message>
</context>
<context>
    <name>frmHMath</name>
    <message>
        <source>OK</source>
        <extracomment>The fact picture window&apos;s button that closes it: a small button (about 40 pixels wide), with the same word as the About window&apos;s OK.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fact picture</source>
        <extracomment>What a screen reader calls the fact picture window.</extracomment>
        <translation>九九の絵</translation>
    </message>
    <message>
        <source>The fact</source>
        <extracomment>What a screen reader calls the fact written as a column sum on the left of the fact picture.</extracomment>
        <translation>しき</translation>
    </message>
    <message>
        <source>Top number</source>
        <extracomment>What a screen reader calls the upper number of the column sum on the left of the fact picture.</extracomment>
        <translation>上の数</translation>
    </message>
    <message>
        <source>Second number</source>
        <extracomment>What a screen reader calls the lower number of the column sum (the table&apos;s number).</extracomment>
        <translation>2つ目の数</translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>What a screen reader calls the answer under the column sum&apos;s line.</extracomment>
        <translation>答え</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line under the column sum.</extracomment>
        <translation>線</translation>
    </message>
    <message>
        <source>Grid line</source>
        <extracomment>What a screen reader calls each line of the fact picture&apos;s grid.</extracomment>
        <translation>ます目の線</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <extracomment>Beside the printer button (two lines at most), what a screen reader calls it, and the title of the box that asks before printing.</extracomment>
        <translation>プリントをいんさつ</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>The results&apos; button that starts the review of the wrong answers, when there are any; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>見直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The results&apos; button when every answer was right: it closes the results. The letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The box of the operations (hidden while the program does multiplication only): one is chosen in Study mode.</extracomment>
        <translation>けいさん</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <extracomment>The box of the operations in Practice mode, where several may be ticked (hidden while the program does multiplication only).</extracomment>
        <translation>けいさん</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <extracomment>The review&apos;s heading over the child&apos;s wrong answer, in red, on the left of the practice picture (half its width).</extracomment>
        <translation>きみの答え：</translation>
    </message>
    <message>
        <source>Correct:</source>
        <extracomment>The review&apos;s heading over the right answer, on the right of the practice picture (half its width).</extracomment>
        <translation>正しい答え：</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <extracomment>Beside the red stop button during a run (two lines at most), and what a screen reader calls that button.</extracomment>
        <translation>れんしゅうをやめる</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <extracomment>Beside the green start button (two lines at most), and what a screen reader calls that button.</extracomment>
        <translation>れんしゅうをはじめる</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <extracomment>The main window&apos;s title line in Study mode, in large letters.</extracomment>
        <translation>Quillbee でおぼえる</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <extracomment>The title line in Study mode for another operation than multiplication, %1 its sign (not seen while the program does multiplication only).</extracomment>
        <translation>Numblossom でおぼえる（%1）</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <extracomment>The main window&apos;s title line in Practice mode, in large letters.</extracomment>
        <translation>Quillbee でれんしゅう</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <extracomment>In the box under the modes, in Study mode: what a click on a fact of the table does (two lines at most, in bold).</extracomment>
        <translation>しきをおすと
絵が見られるよ</translation>
    </message>
    <message>
        <source>Delay</source>
        <extracomment>The box with the bar that sets the pause after each answer, and what a screen reader calls that bar.</extracomment>
        <translation>まち時間</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <extracomment>The box of the clock&apos;s three options.</extracomment>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <extracomment>The clock&apos;s option: no clock.</extracomment>
        <translation>タイマーなし</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <extracomment>The clock&apos;s option: the clock counts up from 0:00, and a run stops at 30:00.</extracomment>
        <translation>時間をはかる</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <extracomment>The clock&apos;s option: the clock counts down from a time set with the arrows beside it.</extracomment>
        <translation>のこり時間</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The box of the start button and the printer button, in Practice mode.</extracomment>
        <translation>えらぶ</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The review&apos;s button that ends the review; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>やめる(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>The review&apos;s button that shows the next wrong answer; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>つぎへ(&amp;N)</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the results&apos; box after a run.</extracomment>
        <translation>けっか</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>The box of the two modes.</extracomment>
        <translation>モード</translation>
    </message>
    <message>
        <source>Study</source>
        <extracomment>The mode that shows a whole table and its facts&apos; pictures, and what a screen reader calls the box under the modes in that mode.</extracomment>
        <translation>おぼえる</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The mode that asks one problem at a time.</extracomment>
        <translation>れんしゅう</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <extracomment>The box of the table to study or practise: the numbers 0 to 9, and Random in Practice mode.</extracomment>
        <translation>九九のだん</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>The choice in the box &quot;Factor Value&quot; that takes a new table for every problem (Practice mode only).</extracomment>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; the ticked ones are listed in the box that asks before printing).</extracomment>
        <translation>たし算 (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; the ticked ones are listed in the box that asks before printing).</extracomment>
        <translation>ひき算 (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot;, listed in the box that asks before printing: write the times sign of the context Writing in the brackets.</extracomment>
        <translation>かけ算 (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; listed in the box that asks before printing when it is ticked): write the division sign of the context Writing in the brackets.</extracomment>
        <translation>わり算 (÷)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <extracomment>The main window&apos;s button under the picture that shows the About window again; the letter after &quot;&amp;&quot; is its key with Alt, which no other button of the window may have.</extracomment>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The main window&apos;s button that opens the help; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The main window&apos;s button that saves the options and ends the program; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>おわる(&amp;X)</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <extracomment>The main window&apos;s title line as it is made; the mode&apos;s title replaces it before the window shows.</extracomment>
        <translation>Numblossom でれんしゅう</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>What a screen reader calls the box of the buttons Info?, Help and Exit.</extracomment>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Keypad</source>
        <extracomment>What a screen reader calls the on-screen number keys.</extracomment>
        <translation>数字キー</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>What a screen reader calls the review&apos;s box of buttons.</extracomment>
        <translation>見直し</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <extracomment>What a screen reader calls the arrows that set the count-down&apos;s length.</extracomment>
        <translation>のこり時間の長さ（分）</translation>
    </message>
    <message>
        <source>Study table</source>
        <extracomment>What a screen reader calls the table of the Study mode.</extracomment>
        <translation>九九の表</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <extracomment>What a screen reader calls the picture where the problems come up.</extracomment>
        <translation>れんしゅうのもんだい</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <extracomment>What a screen reader says of the practice picture while no run is on.</extracomment>
        <translation>Enter キーでれんしゅうがはじまります</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <extracomment>What a screen reader calls the count of problems tried at the top left of a run.</extracomment>
        <translation>といたもんだい</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <extracomment>What a screen reader calls the count of right answers at the top right of a run.</extracomment>
        <translation>せいかいしたもんだい</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>What a screen reader calls an on-screen number key: %1 its digit.</extracomment>
        <translation>%1 を入れる</translation>
    </message>
    <message>
        <source>Start picture</source>
        <extracomment>What a screen reader calls the green start picture.</extracomment>
        <translation>スタートの絵</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <extracomment>What a screen reader calls the red stop picture.</extracomment>
        <translation>ストップの絵</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 90 % right or more, and says of it with the results.</extracomment>
        <translation>1位のリボン</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 80 % right or more, and says of it with the results.</extracomment>
        <translation>2位のリボン</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 70 % right or more, and says of it with the results.</extracomment>
        <translation>3位のリボン</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <extracomment>What a screen reader calls the ribbon for a run below 70 %, and says of it with the results: the words of its picture (context Pictures).</extracomment>
        <translation>「よくがんばりました」のリボン</translation>
    </message>
    <message>
        <source>Reward</source>
        <extracomment>What a screen reader calls the ribbon shown with the results.</extracomment>
        <translation>ごほうび</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <extracomment>The help window&apos;s title; the &lt;title&gt; of the language&apos;s help file (resources/vordan.&lt;language&gt;.hlp) is the same.</extracomment>
        <translation>Quillbee ヘルプ</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader calls the help window&apos;s text.</extracomment>
        <translation>ヘルプの本文</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>The help window&apos;s button that goes back to the help&apos;s contents; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>もくじ(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <extracomment>The help window&apos;s button that closes it; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>とじる(&amp;O)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <extracomment>Shown in the help window in place of the help when its file cannot be shown: %1 the file&apos;s name, %2 why (a text of the context HelpViewer, such as &quot;could not be found&quot;). Keep the markup.</extracomment>
        <translation>&lt;h2&gt;ヘルプを表示できません&lt;/h2&gt;&lt;p&gt;ヘルプファイル &lt;b&gt;%1&lt;/b&gt; %2。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
