<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>乘法口诀练习</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>学习和练习从 0 × 0 到 9 × 9 的乘法口诀</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>乘法口诀;九九乘法表;乘法;口诀;算术;数学;练习;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>学习和练习乘法口诀</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee 是一个给孩子用的小练习程序，教孩子学会乘法口诀并检查学得怎么样，从 0 × 0 到 9 × 9 的每一道乘法都有，还有图画和声音，练得好还有奖励。</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>一次学一个数的乘法口诀，写法和纸上一样；点一下算式，就能看到它用一排排图形搭出来，还有声音。</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>一次练一道题，用键盘输入得数，或者点屏幕上的数字键。</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>查看做题数、正确率、用时和奖励绶带，还能把做错的题和正确答案放在一起复习。</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>可以给一轮练习正向计时或倒计时，还能选择每次答题后停顿多久。</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>打印一张有 100 道题的练习纸。</translation>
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
        <translation>太大，不能作为帮助文件打开</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the file is not text: in lower case, without a full stop.</extracomment>
        <translation>不是这个查看器能显示的帮助文件</translation>
    </message>
    <message>
        <source>could not be found</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when there is no help file: in lower case, without a full stop.</extracomment>
        <translation>找不到</translation>
    </message>
    <message>
        <source>is not a file</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the help file is a folder or a device: in lower case, without a full stop.</extracomment>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the file cannot be read: %1 the system&apos;s own words for why; in lower case, without a full stop.</extracomment>
        <translation>无法打开：%1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <extracomment>The message at Exit when the options cannot be saved because no folder is known to keep them in (the user&apos;s home folder is not set).</extracomment>
        <translation>Quillbee 无法保存设置。

不知道可以把设置保存在哪个文件夹：HOME 没有设置，这个账户也没有主文件夹。

Quillbee 启动以来选择的设置都没有保存。</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): the file that held them is as it was.</extracomment>
        <translation>原来的文件没有改变。</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): there was no file, and none is left behind.</extracomment>
        <translation>原来没有文件，现在也没有创建文件。</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;), their file being a folder or a device: it is left alone.</extracomment>
        <translation>它保持原样。</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): the old file could not be put back.</extracomment>
        <translation>无法恢复原来的文件，它现在可能不完整。</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <extracomment>The message at Exit when the options cannot be saved: %1 the options file&apos;s name (write your quotation marks around it), %2 why (a sentence of this context, said of that file), %3 what became of the old file (another sentence of this context).</extracomment>
        <translation>Quillbee 无法把设置保存到文件“%1”。

%2

Quillbee 启动以来选择的设置都没有保存。%3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是指向文件夹的链接，不是指向文件的链接。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是指向命名管道的链接，不是指向文件的链接。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是命名管道，不是文件。</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是指向设备的链接，不是指向文件的链接。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是设备，不是文件。</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是指向套接字的链接，不是指向文件的链接。</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是套接字，不是文件。</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是指向一个不存在的文件的链接。</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是指向一个不是文件的东西的链接。</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它不是文件。</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它所在的磁盘只能读，不能写。</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>磁盘上没有剩余空间了。</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>文件会超过系统允许的大小。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee 没有修改这个文件的权限。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee 没有写入它所在文件夹的权限。</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>应该存放它的文件夹不存在。</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>它是其他用户创建的链接，或者位于其他用户可以更改的文件夹中，所以 Quillbee 不跟随它。</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>磁盘在写入时报告了错误。</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>系统报告：%1。</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>无法创建应该存放它的文件夹：有一个同名的文件挡住了。</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee 没有创建存放它的文件夹的权限。</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>无法创建应该存放它的文件夹。系统报告：%1。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>停</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>第1名|恭喜你</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>第2名</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>第3名</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>值得|表扬</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>给好奇宝宝的|学习软件</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 sec</source>
        <extracomment>The pause after each answer, over the bar of the box &quot;Delay&quot;: %1 the seconds, with two decimals (1.00).</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Tried: %1</source>
        <extracomment>At the top left of the practice picture during a run: how many problems have been answered.</extracomment>
        <translation>已做：%1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <extracomment>At the top right of the practice picture during a run: how many answers were right.</extracomment>
        <translation>做对：%1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <extracomment>The first line of the results after a run: how many problems were answered.</extracomment>
        <translation>做题数：%1</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>做对题数：%1（%2）</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <extracomment>The third line of the results after a run without the clock.</extracomment>
        <translation>不计时</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <extracomment>The third line of the results after a timed run: %1 the time the run took, as 2:05 (minutes and seconds).</extracomment>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <extracomment>The fourth line of the results after a timed run: the average time for a problem, %1 the seconds with two decimals (0.73).</extracomment>
        <translation>每题用时：%1 秒</translation>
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
        <translation>加</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;8 minus 7&quot;): the operation&apos;s word.</extracomment>
        <translation>减</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;7 times 8&quot;): the operation&apos;s word.</extracomment>
        <translation>乘</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;56 divided by 8&quot;): the operation&apos;s word.</extracomment>
        <translation>除以</translation>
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
        <translation>第 %1 题：%2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <extracomment>Heard as the answer is typed, and as a fact of the study table is chosen: %1 the problem in words, %2 the answer.</extracomment>
        <translation>%1 等于 %2</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <extracomment>Heard when an answer is judged right: %1 the problem with its answer in words (&quot;7 times 8 equals 56&quot;).</extracomment>
        <translation>%1，对了</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <extracomment>Heard when an answer is judged wrong: %1 the problem with its answer in words (&quot;7 times 8 equals 54&quot;).</extracomment>
        <translation>%1，错了</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Heard first when the results show after a run; the results&apos; lines follow.</extracomment>
        <translation>结果</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <extracomment>Heard for each wrong answer in the review: %1 its place, %2 how many there are, %3 the problem in words, %4 the child&apos;s answer, %5 the right one.</extracomment>
        <translation>第 %1 题，共 %2 题：%3。你的答案：%4。正确答案：%5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <extracomment>Heard when the fact picture is built: %1 the fact in words, %2 the number of rows (one), %3 the shapes in each row.</extracomment>
        <translation>%1，%2 排，每排 %3 个</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <extracomment>Heard when the fact picture is built: %1 the fact in words, %2 the number of rows (two or more), %3 the shapes in each row.</extracomment>
        <translation>%1，%2 排，每排 %3 个</translation>
    </message>
    <message>
        <source>Time %1</source>
        <comment>the clock counting up: Time 0:42</comment>
        <extracomment>The clock counting up, as a screen reader tells the state of a run: %1 the time, as 0:42.</extracomment>
        <translation>用时 %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>the clock counting down: 0:42 left</comment>
        <extracomment>The clock counting down, as a screen reader tells the state of a run: %1 the time left, as 0:42.</extracomment>
        <translation>还剩 %1</translation>
    </message>
    <message>
        <source>Tried %1, correct %2</source>
        <comment>the score lines: problems tried, problems correct</comment>
        <extracomment>The score of a run, as a screen reader tells its state: %1 the problems tried, %2 those answered right.</extracomment>
        <translation>做了 %1 题，做对 %2 题</translation>
    </message>
    <message>
        <source>Practice stopped</source>
        <extracomment>What a screen reader says when the child stops a run before answering anything.</extracomment>
        <translation>练习停止了</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>What a screen reader says when the count-down reaches 0:00, before the results.</extracomment>
        <translation>时间到了</translation>
    </message>
    <message>
        <source>Enter: %1</source>
        <comment>the button that the Enter key presses</comment>
        <extracomment>Heard at the end of the results: %1 the caption of the button that the Enter key presses.</extracomment>
        <translation>回车键：%1</translation>
    </message>
    <message>
        <source>Pause %1</source>
        <comment>the pause after each answer: Pause 1.05 sec</comment>
        <extracomment>Heard after the pause after each answer was changed on its scroll bar: %1 the pause as its label shows it (1.05 sec).</extracomment>
        <translation>停顿 %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Addition-Subtraction&quot;): keep the hyphen.</extracomment>
        <translation>加法、</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Addition-Subtraction&quot;): keep the hyphen.</extracomment>
        <translation>减法、</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Multiplication-Division&quot;): keep the hyphen.</extracomment>
        <translation>乘法、</translation>
    </message>
    <message>
        <source>Division-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Multiplication-Division&quot;): keep the hyphen.</extracomment>
        <translation>除法、</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <extracomment>In the box that asks before printing a worksheet, under the ticked operations, when the practice factor is Random.</extracomment>
        <translation>乘数：随机</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <extracomment>In the box that asks before printing a worksheet, under the ticked operations: the practice factor, %1 the factor after a space (&quot; 7&quot;).</extracomment>
        <translation>乘数：%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <extracomment>The first line of the box that asks before printing a worksheet; the ticked operations follow, one a line.</extracomment>
        <translation>练习纸上的题：</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <extracomment>The last line of the box that asks before printing a worksheet.</extracomment>
        <translation>请确认打印机已经打开并且准备好了。</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1：各个数的口诀混合</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1：%2 的口诀</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <extracomment>The heading at the top of the printed worksheet, in Courier New: %1 the publisher&apos;s name and telephone number. Keep the underscores, on which the child writes the score and the time; the whole heading is at most 75 letters.</extracomment>
        <translation>Numblossom, %1  得分_________  用时_________</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <extracomment>The title of the boxes of the printing: the box that says why the worksheet was not printed, and those that follow it.</extracomment>
        <translation>打印练习纸</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <extracomment>The worksheet&apos;s name as a job in the printer&apos;s queue, and the name offered for the PDF file.</extracomment>
        <translation>Quillbee 练习纸</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <extracomment>The title of the dialog that saves the worksheet as a PDF file.</extracomment>
        <translation>把练习纸保存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>The kind of file in the dialog that saves the worksheet as a PDF file: keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <extracomment>Shown in a small box while the worksheet goes to the printer.</extracomment>
        <translation>正在把练习纸发送到打印机…</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>这台电脑上没有设置打印机，所以无法打印练习纸。</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>这台电脑设置为用 %1 打印，但是没有这个名字的打印机，所以无法打印练习纸。</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>打印服务没有响应，所以练习纸没有打印。</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>打印服务没有及时响应。等它响应后，这一页可能还会打印出来。</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>打印机 %1 现在不接受任务，所以练习纸没有打印。</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>打印机 %1 没有接收练习纸，所以没有打印。</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>无法打印练习纸。</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>无法用 %1 打印练习纸。</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <extracomment>Under the reason, in the box that offers to save the worksheet as a PDF file.</extracomment>
        <translation>要改为把练习纸保存为 PDF 文件吗？以后可以再打印这个文件。</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <extracomment>The button of that box that saves the PDF file (the other is Qt&apos;s own Cancel); the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>保存为 PDF(&amp;S)…</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <extracomment>The box when the worksheet has gone to a printer that is paused: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>打印机 %1 已暂停。练习纸正在它的队列中等待。</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <extracomment>Under it, in the same box.</extracomment>
        <translation>打印机重新启动后就会打印。</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <extracomment>The box when the worksheet has gone to a printer whose queue holds it: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>练习纸正在 %1 的打印队列中等待，要等有人放行才会打印。</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <extracomment>Under it, in the same box.</extracomment>
        <translation>放行后就会打印。</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>磁盘上没有剩余空间了。</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>那个磁盘只能读。</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>你没有修改这个名字的文件的权限。</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>你没有写入那个文件夹的权限。</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>那个文件夹不存在。</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>已经有一个不是文件的东西用了这个名字。</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>文件会超过系统允许的大小。</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>这个名字是其他用户创建的链接，或者位于其他用户可以更改的文件夹中。</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>无法创建 PDF 文件。</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>系统报告：%1。</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>请在磁盘上腾出一些空间，或者换一个位置，然后再试一次。</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>请换一个名字，然后再试一次。</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>请管理这台电脑的人允许更大的文件，然后再试一次。</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>请选择一个你可以写入的文件夹，然后再试一次。</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>The box when the PDF file could not be saved: %1 the file&apos;s name, in the quotes of the context Writing, %2 why (a text of this context that starts in lower case).</extracomment>
        <translation>无法把练习纸保存为 %1：%2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <extracomment>The box after the PDF file is saved: %1 the file&apos;s name, %2 its folder, each in the quotes of the context Writing.</extracomment>
        <translation>练习纸已保存为 %1，在文件夹 %2 中。</translation>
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
        <translation>“%1”</translation>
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
        <translation>Quillbee 是 Brightleaf 的朋友们免费送给你的。祝你玩得开心，也把它分享给你的朋友吧。欢迎访问我们的网站，看看我们为孩子们做的其他软件！</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <extracomment>A line of the About window&apos;s contact block: %1 the telephone number.</extracomment>
        <translation>电话 %1</translation>
    </message>
    <message>
        <source>FAX %1</source>
        <extracomment>A line of the About window&apos;s contact block: %1 the fax number.</extracomment>
        <translation>传真 %1</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <extracomment>The title of the About window, the window that opens first.</extracomment>
        <translation>关于 Quillbee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The About window&apos;s button that closes it; the same word as the fact picture&apos;s OK and the results&apos; OK. The letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>What a screen reader calls the About window&apos;s contact block.</extracomment>
        <translation>联系方式</translation>
    </message>
</context>
<context>
    <name>frmHMath</name>
    <message>
        <source>OK</source>
        <extracomment>The fact picture window&apos;s button that closes it: a small button (about 40 pixels wide), with the same word as the About window&apos;s OK.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Fact picture</source>
        <extracomment>What a screen reader calls the fact picture window.</extracomment>
        <translation>算式图</translation>
    </message>
    <message>
        <source>The fact</source>
        <extracomment>What a screen reader calls the fact written as a column sum on the left of the fact picture.</extracomment>
        <translation>算式</translation>
    </message>
    <message>
        <source>Top number</source>
        <extracomment>What a screen reader calls the upper number of the column sum on the left of the fact picture.</extracomment>
        <translation>上面的数</translation>
    </message>
    <message>
        <source>Second number</source>
        <extracomment>What a screen reader calls the lower number of the column sum (the table&apos;s number).</extracomment>
        <translation>第二个数</translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>What a screen reader calls the answer under the column sum&apos;s line.</extracomment>
        <translation>积</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line under the column sum.</extracomment>
        <translation>横线</translation>
    </message>
    <message>
        <source>Grid line</source>
        <extracomment>What a screen reader calls each line of the fact picture&apos;s grid.</extracomment>
        <translation>格子线</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <extracomment>Beside the printer button (two lines at most), what a screen reader calls it, and the title of the box that asks before printing.</extracomment>
        <translation>打印练习纸</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>The results&apos; button that starts the review of the wrong answers, when there are any; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>看错题(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The results&apos; button when every answer was right: it closes the results. The letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The box of the operations (hidden while the program does multiplication only): one is chosen in Study mode.</extracomment>
        <translation>运算</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <extracomment>The box of the operations in Practice mode, where several may be ticked (hidden while the program does multiplication only).</extracomment>
        <translation>运算</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <extracomment>The review&apos;s heading over the child&apos;s wrong answer, in red, on the left of the practice picture (half its width).</extracomment>
        <translation>你的答案：</translation>
    </message>
    <message>
        <source>Correct:</source>
        <extracomment>The review&apos;s heading over the right answer, on the right of the practice picture (half its width).</extracomment>
        <translation>正确答案：</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <extracomment>Beside the red stop button during a run (two lines at most), and what a screen reader calls that button.</extracomment>
        <translation>停止练习</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <extracomment>Beside the green start button (two lines at most), and what a screen reader calls that button.</extracomment>
        <translation>开始练习</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <extracomment>The main window&apos;s title line in Study mode, in large letters.</extracomment>
        <translation>用 Quillbee 学口诀</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <extracomment>The title line in Study mode for another operation than multiplication, %1 its sign (not seen while the program does multiplication only).</extracomment>
        <translation>用 Numblossom 学习（%1）</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <extracomment>The main window&apos;s title line in Practice mode, in large letters.</extracomment>
        <translation>用 Quillbee 练口诀</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <extracomment>In the box under the modes, in Study mode: what a click on a fact of the table does (two lines at most, in bold).</extracomment>
        <translation>点一下算式
就能看图</translation>
    </message>
    <message>
        <source>Delay</source>
        <extracomment>The box with the bar that sets the pause after each answer, and what a screen reader calls that bar.</extracomment>
        <translation>停顿</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <extracomment>The box of the clock&apos;s three options.</extracomment>
        <translation>计时</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <extracomment>The clock&apos;s option: no clock.</extracomment>
        <translation>不计时</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <extracomment>The clock&apos;s option: the clock counts up from 0:00, and a run stops at 30:00.</extracomment>
        <translation>正向计时</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <extracomment>The clock&apos;s option: the clock counts down from a time set with the arrows beside it.</extracomment>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The box of the start button and the printer button, in Practice mode.</extracomment>
        <translation>选择</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The review&apos;s button that ends the review; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>The review&apos;s button that shows the next wrong answer; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>下一题(&amp;N)</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the results&apos; box after a run.</extracomment>
        <translation>结果</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>The box of the two modes.</extracomment>
        <translation>模式</translation>
    </message>
    <message>
        <source>Study</source>
        <extracomment>The mode that shows a whole table and its facts&apos; pictures, and what a screen reader calls the box under the modes in that mode.</extracomment>
        <translation>学习</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The mode that asks one problem at a time.</extracomment>
        <translation>练习</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <extracomment>The box of the table to study or practise: the numbers 0 to 9, and Random in Practice mode.</extracomment>
        <translation>乘数</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>The choice in the box &quot;Factor Value&quot; that takes a new table for every problem (Practice mode only).</extracomment>
        <translation>随机</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; the ticked ones are listed in the box that asks before printing).</extracomment>
        <translation>加法 (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; the ticked ones are listed in the box that asks before printing).</extracomment>
        <translation>减法 (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot;, listed in the box that asks before printing: write the times sign of the context Writing in the brackets.</extracomment>
        <translation>乘法 (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; listed in the box that asks before printing when it is ticked): write the division sign of the context Writing in the brackets.</extracomment>
        <translation>除法 (÷)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <extracomment>The main window&apos;s button under the picture that shows the About window again; the letter after &quot;&amp;&quot; is its key with Alt, which no other button of the window may have.</extracomment>
        <translation>信息(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The main window&apos;s button that opens the help; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The main window&apos;s button that saves the options and ends the program; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <extracomment>The main window&apos;s title line as it is made; the mode&apos;s title replaces it before the window shows.</extracomment>
        <translation>用 Numblossom 练习</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>What a screen reader calls the box of the buttons Info?, Help and Exit.</extracomment>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keypad</source>
        <extracomment>What a screen reader calls the on-screen number keys.</extracomment>
        <translation>数字键</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>What a screen reader calls the review&apos;s box of buttons.</extracomment>
        <translation>看错题</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <extracomment>What a screen reader calls the arrows that set the count-down&apos;s length.</extracomment>
        <translation>倒计时长度（分钟）</translation>
    </message>
    <message>
        <source>Study table</source>
        <extracomment>What a screen reader calls the table of the Study mode.</extracomment>
        <translation>口诀表</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <extracomment>What a screen reader calls the picture where the problems come up.</extracomment>
        <translation>练习题</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <extracomment>What a screen reader says of the practice picture while no run is on.</extracomment>
        <translation>按 Enter 键开始一轮练习</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <extracomment>What a screen reader calls the count of problems tried at the top left of a run.</extracomment>
        <translation>做题数</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <extracomment>What a screen reader calls the count of right answers at the top right of a run.</extracomment>
        <translation>做对题数</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>What a screen reader calls an on-screen number key: %1 its digit.</extracomment>
        <translation>输入 %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <extracomment>What a screen reader calls the green start picture.</extracomment>
        <translation>开始图片</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <extracomment>What a screen reader calls the red stop picture.</extracomment>
        <translation>停止图片</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 90 % right or more, and says of it with the results.</extracomment>
        <translation>第1名绶带</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 80 % right or more, and says of it with the results.</extracomment>
        <translation>第2名绶带</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 70 % right or more, and says of it with the results.</extracomment>
        <translation>第3名绶带</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <extracomment>What a screen reader calls the ribbon for a run below 70 %, and says of it with the results: the words of its picture (context Pictures).</extracomment>
        <translation>“值得表扬”绶带</translation>
    </message>
    <message>
        <source>Reward</source>
        <extracomment>What a screen reader calls the ribbon shown with the results.</extracomment>
        <translation>奖励</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <extracomment>The help window&apos;s title; the &lt;title&gt; of the language&apos;s help file (resources/vordan.&lt;language&gt;.hlp) is the same.</extracomment>
        <translation>Quillbee 帮助</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader calls the help window&apos;s text.</extracomment>
        <translation>帮助正文</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>The help window&apos;s button that goes back to the help&apos;s contents; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <extracomment>The help window&apos;s button that closes it; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <extracomment>Shown in the help window in place of the help when its file cannot be shown: %1 the file&apos;s name, %2 why (a text of the context HelpViewer, such as &quot;could not be found&quot;). Keep the markup.</extracomment>
        <translation>&lt;h2&gt;无法显示帮助&lt;/h2&gt;&lt;p&gt;帮助文件 &lt;b&gt;%1&lt;/b&gt; %2。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
