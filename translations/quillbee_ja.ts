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
        <translation>は大きすぎるため、ヘルプファイルとして開けません</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>は、このビューアーで表示できるヘルプファイルではありません</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>が見つかりません</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>はファイルではありません</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>を開けませんでした：%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>Quillbee の設定を保存できませんでした。

保存先のフォルダーがわかりません。HOME が設定されておらず、このアカウントにはホームフォルダーがありません。

Quillbee を起動してから選んだ設定は保存されていません。</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>前のファイルはそのまま残っています。</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>前のファイルはなく、新しいファイルも作られていません。</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>そのままにしてあります。</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>前のファイルを元に戻せなかったため、ファイルが不完全になっているかもしれません。</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>Quillbee の設定をファイル「%1」に保存できませんでした。

%2

Quillbee を起動してから選んだ設定は保存されていません。%3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>ファイルではなく、フォルダーへのリンクです。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>ファイルではなく、フォルダーです。</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>ファイルではなく、名前付きパイプへのリンクです。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>ファイルではなく、名前付きパイプです。</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>ファイルではなく、デバイスへのリンクです。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>ファイルではなく、デバイスです。</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>ファイルではなく、ソケットへのリンクです。</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>ファイルではなく、ソケットです。</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>存在しないファイルへのリンクです。</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>ファイルではないものへのリンクです。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>ファイルではありません。</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>このファイルのあるディスクは読み取り専用で、書き込めません。</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>ディスクに空きがありません。</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>ファイルが、システムで許可されている大きさを超えてしまいます。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>Quillbee には、このファイルを変更する権限がありません。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>Quillbee には、保存先のフォルダーに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>保存先のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>ほかのユーザーが作ったリンクか、ほかのユーザーが変更できるフォルダーにあるリンクなので、Quillbee はこのリンクをたどりません。</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>書き込み中に、ディスクがエラーを報告しました。</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>システムからの報告：%1。</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>保存先のフォルダーを作れません。同じ名前のファイルがあります。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>Quillbee には、保存先のフォルダーを作る権限がありません。</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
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
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Tried: %1</source>
        <translation>といた数：%1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>せいかい：%1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>といたもんだい：%1</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>せいかいしたもんだい：%1（%2）</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>タイマーなし</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>かかった時間：%1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>1もんの時間：%1秒</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>plus</source>
        <translation>たす</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>ひく</translation>
    </message>
    <message>
        <source>times</source>
        <translation>かける</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>わる</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>%1もんめ：%2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1、せいかい</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1、まちがい</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>けっか</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%2もんのうち%1もんめ：%3。きみの答え：%4。正しい答え：%5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1、%3こずつ%2れつ</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1、%3こずつ%2れつ</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>たし算、</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>ひき算、</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>かけ算、</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>わり算、</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>だん：ランダム</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>だん：%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>プリントのもんだい：</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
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
        <translation>Numblossom, %1  とく点_________  時間_________</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>プリントをいんさつ</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Quillbee のプリント</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>プリントを PDF で保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>プリントをプリンターに送っています…</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>このコンピューターにはプリンターが設定されていないため、プリントを印刷できません。</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>このコンピューターは %1 で印刷するように設定されていますが、その名前のプリンターがないため、プリントを印刷できません。</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>印刷サービスが応答しないため、プリントは印刷されませんでした。</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>印刷サービスが時間内に応答しませんでした。応答があれば、あとで印刷されるかもしれません。</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>プリンター %1 はいま印刷を受け付けていないため、プリントは印刷されませんでした。</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>プリンター %1 がプリントを受け付けなかったため、印刷されませんでした。</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>プリントを印刷できませんでした。</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>プリントを %1 で印刷できませんでした。</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>かわりに、プリントを PDF ファイルとして保存しますか？ そのファイルは、あとで印刷できます。</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>PDF で保存(&amp;S)…</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>プリンター %1 は一時停止しています。プリントは印刷待ちの列で待っています。</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>プリンターが再開されると印刷されます。</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>プリントは、だれかが保留を解除するまで、%1 の印刷待ちの列で待っています。</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>保留が解除されると印刷されます。</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>ディスクに空きがありません。</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>そのディスクは読み取り専用です。</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>その名前のファイルを変更する権限がありません。</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>そのフォルダーに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>そのフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>ファイルではないものが、すでにその名前を使っています。</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>ファイルが、システムで許可されている大きさを超えてしまいます。</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>その名前は、ほかのユーザーが作ったリンクか、ほかのユーザーが変更できるフォルダーにあるリンクです。</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>PDF ファイルを作れませんでした。</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>システムからの報告：%1。</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>ディスクに空きを作るか、別の場所を選んで、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>別の名前を選んで、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>このコンピューターの管理者に、もっと大きなファイルを許可してもらってから、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>書き込めるフォルダーを選んで、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>プリントを %1 として保存できませんでした：%2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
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
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillbee is brought to you free by your friends at Brightleaf.  Enjoy it and share it with friends.  Visit our web site to see our other programs for children!</source>
        <translation>Quillbee は、Brightleaf のなかまから、きみへのむりょうのプレゼントです。たのしくつかって、友だちにもわけてあげてね。ウェブサイトでは、子どものためのほかのソフトも見られるよ！</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>TEL %1</translation>
    </message>
    <message>
        <source>FAX %1</source>
        <translation>FAX %1</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Quillbee について</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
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
        <translation>九九の絵</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>しき</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>上の数</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>2つ目の数</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>ます目の線</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>プリントをいんさつ</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>見直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>けいさん</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <translation>けいさん</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>きみの答え：</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>正しい答え：</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>れんしゅうをやめる</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>れんしゅうをはじめる</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Quillbee でおぼえる</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Numblossom でおぼえる（%1）</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>Quillbee でれんしゅう</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>しきをおすと
絵が見られるよ</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>まち時間</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>タイマーなし</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>時間をはかる</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>のこり時間</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>えらぶ</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>やめる(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>つぎへ(&amp;N)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>けっか</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>おぼえる</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>れんしゅう</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>九九のだん</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>たし算 (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>ひき算 (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>かけ算 (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>わり算 (÷)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>おわる(&amp;X)</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>Numblossom でれんしゅう</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>数字キー</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>見直し</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>のこり時間の長さ（分）</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>九九の表</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>れんしゅうのもんだい</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Enter キーでれんしゅうがはじまります</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>といたもんだい</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>せいかいしたもんだい</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>%1 を入れる</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>スタートの絵</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>ストップの絵</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>1位のリボン</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>2位のリボン</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>3位のリボン</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>「よくがんばりました」のリボン</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>ごほうび</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Quillbee ヘルプ</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの本文</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>もくじ(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>とじる(&amp;O)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ヘルプを表示できません&lt;/h2&gt;&lt;p&gt;ヘルプファイル &lt;b&gt;%1&lt;/b&gt; %2。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
