<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>구구단 연습</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>0 × 0부터 9 × 9까지 구구단을 익히고 연습해요</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>구구단;곱셈;셈;산수;수학;연습;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>구구단을 익히고 연습해요</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>Quillbee는 어린이를 위한 작은 연습 프로그램이에요. 0 × 0부터 9 × 9까지 모든 구구단을 그림과 소리로 가르치고 확인하며, 잘하면 상도 받아요.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>한 번에 한 단씩, 종이에 쓰는 것과 똑같이 익혀요. 식을 누르면 도형을 한 줄씩 쌓아 만드는 그림을 소리와 함께 볼 수 있어요.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>한 번에 한 문제씩 연습해요. 답은 키보드로 치거나 화면의 숫자 키를 눌러서 넣어요.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>푼 문제 수, 맞힌 비율, 걸린 시간과 상 리본을 보고, 틀린 답을 맞는 답과 나란히 다시 볼 수 있어요.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>연습하는 시간을 재거나 거꾸로 세고, 답을 쓴 뒤 쉬는 시간을 고를 수 있어요.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>100문제 학습지를 인쇄할 수 있어요.</translation>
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
        <translation>너무 커서 도움말 파일로 열 수 없어요</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the file is not text: in lower case, without a full stop.</extracomment>
        <translation>이 창에서 보여 줄 수 있는 도움말 파일이 아니에요</translation>
    </message>
    <message>
        <source>could not be found</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when there is no help file: in lower case, without a full stop.</extracomment>
        <translation>찾을 수 없어요</translation>
    </message>
    <message>
        <source>is not a file</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the help file is a folder or a device: in lower case, without a full stop.</extracomment>
        <translation>파일이 아니에요</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <extracomment>The end of the sentence &quot;The help file NAME ...&quot; in the help window, when the file cannot be read: %1 the system&apos;s own words for why; in lower case, without a full stop.</extracomment>
        <translation>열 수 없어요: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <extracomment>The message at Exit when the options cannot be saved because no folder is known to keep them in (the user&apos;s home folder is not set).</extracomment>
        <translation>Quillbee가 설정을 저장하지 못했어요.

설정을 저장할 폴더를 알 수 없어요. HOME이 설정되어 있지 않고, 이 계정에는 홈 폴더가 없어요.

Quillbee를 시작한 뒤에 고른 설정은 저장되지 않았어요.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): the file that held them is as it was.</extracomment>
        <translation>이전 파일은 그대로예요.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): there was no file, and none is left behind.</extracomment>
        <translation>이전 파일이 없었고, 새 파일도 만들지 않았어요.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;), their file being a folder or a device: it is left alone.</extracomment>
        <translation>그대로 두었어요.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <extracomment>The end of the message at Exit when the options were not saved (%3 of &quot;Quillbee could not save its options to the file&quot;): the old file could not be put back.</extracomment>
        <translation>이전 파일을 되돌리지 못해서, 지금은 내용이 빠져 있을 수도 있어요.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <extracomment>The message at Exit when the options cannot be saved: %1 the options file&apos;s name (write your quotation marks around it), %2 why (a sentence of this context, said of that file), %3 what became of the old file (another sentence of this context).</extracomment>
        <translation>Quillbee가 설정을 파일 ‘%1’에 저장하지 못했어요.

%2

Quillbee를 시작한 뒤에 고른 설정은 저장되지 않았어요. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 폴더로 가는 링크예요.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 폴더예요.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 이름 있는 파이프로 가는 링크예요.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 이름 있는 파이프예요.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 장치로 가는 링크예요.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 장치예요.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 소켓으로 가는 링크예요.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니라 소켓이에요.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>없는 파일로 가는 링크예요.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아닌 것으로 가는 링크예요.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 아니에요.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>이 파일이 있는 디스크는 읽기만 할 수 있고 쓸 수는 없어요.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>디스크에 남은 공간이 없어요.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일이 시스템에서 허용하는 크기보다 커져요.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee에게는 그 파일을 바꿀 권한이 없어요.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee에게는 파일이 있는 폴더에 쓸 권한이 없어요.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일을 저장할 폴더가 없어요.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>다른 사용자가 만든 링크이거나 다른 사용자가 바꿀 수 있는 폴더에 있는 링크라서, Quillbee가 따라가지 않아요.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>쓰는 동안 디스크에서 오류를 알려 왔어요.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>시스템이 알려 온 내용: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>파일을 저장할 폴더를 만들 수 없어요. 같은 이름의 파일이 있어요.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;).</extracomment>
        <translation>Quillbee에게는 파일을 저장할 폴더를 만들 권한이 없어요.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <extracomment>Why the options were not saved (%2 of &quot;Quillbee could not save its options to the file&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>파일을 저장할 폴더를 만들 수 없어요. 시스템이 알려 온 내용: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>출발</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>정지</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1등|축하해요</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2등</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3등</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>참|잘했어요</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>호기심 많은 어린이를|위한 학습 소프트웨어</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 sec</source>
        <extracomment>The pause after each answer, over the bar of the box &quot;Delay&quot;: %1 the seconds, with two decimals (1.00).</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Tried: %1</source>
        <extracomment>At the top left of the practice picture during a run: how many problems have been answered.</extracomment>
        <translation>푼 문제: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <extracomment>At the top right of the practice picture during a run: how many answers were right.</extracomment>
        <translation>맞힌 문제: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <extracomment>The first line of the results after a run: how many problems were answered.</extracomment>
        <translation>푼 문제 수: %1</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>맞힌 문제 수: %1 (%2)</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <extracomment>The third line of the results after a run without the clock.</extracomment>
        <translation>타이머 끔</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <extracomment>The third line of the results after a timed run: %1 the time the run took, as 2:05 (minutes and seconds).</extracomment>
        <translation>걸린 시간: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <extracomment>The fourth line of the results after a timed run: the average time for a problem, %1 the seconds with two decimals (0.73).</extracomment>
        <translation>한 문제에 걸린 시간: %1초</translation>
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
        <translation>더하기</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;8 minus 7&quot;): the operation&apos;s word.</extracomment>
        <translation>빼기</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;7 times 8&quot;): the operation&apos;s word.</extracomment>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>Heard from a screen reader in a problem read aloud (&quot;56 divided by 8&quot;): the operation&apos;s word.</extracomment>
        <translation>나누기</translation>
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
        <translation>%1번 문제: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <extracomment>Heard as the answer is typed, and as a fact of the study table is chosen: %1 the problem in words, %2 the answer.</extracomment>
        <translation>%1, 답은 %2</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <extracomment>Heard when an answer is judged right: %1 the problem with its answer in words (&quot;7 times 8 equals 56&quot;).</extracomment>
        <translation>%1, 맞았어요</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <extracomment>Heard when an answer is judged wrong: %1 the problem with its answer in words (&quot;7 times 8 equals 54&quot;).</extracomment>
        <translation>%1, 틀렸어요</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Heard first when the results show after a run; the results&apos; lines follow.</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <extracomment>Heard for each wrong answer in the review: %1 its place, %2 how many there are, %3 the problem in words, %4 the child&apos;s answer, %5 the right one.</extracomment>
        <translation>%2문제 가운데 %1번째: %3. 내 답: %4. 맞는 답: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <extracomment>Heard when the fact picture is built: %1 the fact in words, %2 the number of rows (one), %3 the shapes in each row.</extracomment>
        <translation>%1, %3개씩 %2줄</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <extracomment>Heard when the fact picture is built: %1 the fact in words, %2 the number of rows (two or more), %3 the shapes in each row.</extracomment>
        <translation>%1, %3개씩 %2줄</translation>
    </message>
    <message>
        <source>Time %1</source>
        <comment>the clock counting up: Time 0:42</comment>
        <extracomment>The clock counting up, as a screen reader tells the state of a run: %1 the time, as 0:42.</extracomment>
        <translation>시간 %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>the clock counting down: 0:42 left</comment>
        <extracomment>The clock counting down, as a screen reader tells the state of a run: %1 the time left, as 0:42.</extracomment>
        <translation>%1 남았어요</translation>
    </message>
    <message>
        <source>Tried %1, correct %2</source>
        <comment>the score lines: problems tried, problems correct</comment>
        <extracomment>The score of a run, as a screen reader tells its state: %1 the problems tried, %2 those answered right.</extracomment>
        <translation>푼 문제 %1, 맞힌 문제 %2</translation>
    </message>
    <message>
        <source>Practice stopped</source>
        <extracomment>What a screen reader says when the child stops a run before answering anything.</extracomment>
        <translation>연습을 멈췄어요</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>What a screen reader says when the count-down reaches 0:00, before the results.</extracomment>
        <translation>시간이 다 됐어요</translation>
    </message>
    <message>
        <source>Enter: %1</source>
        <comment>the button that the Enter key presses</comment>
        <extracomment>Heard at the end of the results: %1 the caption of the button that the Enter key presses.</extracomment>
        <translation>Enter: %1</translation>
    </message>
    <message>
        <source>Pause %1</source>
        <comment>the pause after each answer: Pause 1.05 sec</comment>
        <extracomment>Heard after the pause after each answer was changed on its scroll bar: %1 the pause as its label shows it (1.05 sec).</extracomment>
        <translation>쉬는 시간 %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Addition-Subtraction&quot;): keep the hyphen.</extracomment>
        <translation>덧셈·</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Addition-Subtraction&quot;): keep the hyphen.</extracomment>
        <translation>뺄셈·</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Multiplication-Division&quot;): keep the hyphen.</extracomment>
        <translation>곱셈·</translation>
    </message>
    <message>
        <source>Division-</source>
        <extracomment>An operation&apos;s name in the worksheet&apos;s subtitle, ended by the hyphen that joins it to the next one (&quot;Multiplication-Division&quot;): keep the hyphen.</extracomment>
        <translation>나눗셈·</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <extracomment>In the box that asks before printing a worksheet, under the ticked operations, when the practice factor is Random.</extracomment>
        <translation>단: 섞어서</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <extracomment>In the box that asks before printing a worksheet, under the ticked operations: the practice factor, %1 the factor after a space (&quot; 7&quot;).</extracomment>
        <translation>단:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <extracomment>The first line of the box that asks before printing a worksheet; the ticked operations follow, one a line.</extracomment>
        <translation>학습지에 나올 문제:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <extracomment>The last line of the box that asks before printing a worksheet.</extracomment>
        <translation>프린터가 켜져 있고 준비되었는지 확인하세요.</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1: 여러 단 섞어서</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1: %2단</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <extracomment>The heading at the top of the printed worksheet, in Courier New: %1 the publisher&apos;s name and telephone number. Keep the underscores, on which the child writes the score and the time; the whole heading is at most 75 letters.</extracomment>
        <translation>Numblossom, %1  점수_________  시간_________</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <extracomment>The title of the boxes of the printing: the box that says why the worksheet was not printed, and those that follow it.</extracomment>
        <translation>학습지 인쇄</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <extracomment>The worksheet&apos;s name as a job in the printer&apos;s queue, and the name offered for the PDF file.</extracomment>
        <translation>Quillbee 학습지</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <extracomment>The title of the dialog that saves the worksheet as a PDF file.</extracomment>
        <translation>학습지를 PDF로 저장</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>The kind of file in the dialog that saves the worksheet as a PDF file: keep &quot;(*.pdf)&quot;.</extracomment>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <extracomment>Shown in a small box while the worksheet goes to the printer.</extracomment>
        <translation>학습지를 프린터로 보내고 있어요...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>이 컴퓨터에 설정된 프린터가 없어서 학습지를 인쇄할 수 없어요.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>이 컴퓨터는 %1 프린터로 인쇄하도록 설정되어 있지만, 그런 이름의 프린터가 없어서 학습지를 인쇄할 수 없어요.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>인쇄 서비스가 응답하지 않아서 학습지를 인쇄하지 못했어요.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>인쇄 서비스가 제때 응답하지 않았어요. 나중에 응답하면 인쇄될 수도 있어요.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>%1 프린터가 지금은 작업을 받지 않아서 학습지를 인쇄하지 못했어요.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>%1 프린터가 학습지를 받지 않아서 인쇄하지 못했어요.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file.</extracomment>
        <translation>학습지를 인쇄하지 못했어요.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <extracomment>Why the worksheet was not printed, in the box that then offers to save it as a PDF file: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>%1 프린터로 학습지를 인쇄하지 못했어요.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <extracomment>Under the reason, in the box that offers to save the worksheet as a PDF file.</extracomment>
        <translation>대신 학습지를 PDF 파일로 저장할까요? 그 파일은 나중에 인쇄할 수 있어요.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <extracomment>The button of that box that saves the PDF file (the other is Qt&apos;s own Cancel); the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>PDF로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <extracomment>The box when the worksheet has gone to a printer that is paused: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>%1 프린터가 일시 정지되었어요. 학습지는 인쇄 대기열에서 기다리고 있어요.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <extracomment>Under it, in the same box.</extracomment>
        <translation>프린터가 다시 시작되면 인쇄돼요.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <extracomment>The box when the worksheet has gone to a printer whose queue holds it: %1 the printer&apos;s name, in the quotes of the context Writing.</extracomment>
        <translation>학습지는 누군가 보류를 풀 때까지 %1 프린터의 인쇄 대기열에서 기다리고 있어요.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <extracomment>Under it, in the same box.</extracomment>
        <translation>보류가 풀리면 인쇄돼요.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>디스크에 남은 공간이 없어요.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>그 디스크는 읽기만 할 수 있어요.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>그 이름의 파일을 바꿀 권한이 없어요.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>그 폴더에 쓸 권한이 없어요.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>그 폴더가 없어요.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>파일이 아닌 것이 이미 그 이름을 쓰고 있어요.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>파일이 시스템에서 허용하는 크기보다 커져요.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>그 이름은 다른 사용자가 만든 링크이거나, 다른 사용자가 바꿀 수 있는 폴더에 있는 링크예요.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;).</extracomment>
        <translation>PDF 파일을 만들지 못했어요.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <extracomment>Why the PDF file was not saved (%2 of &quot;The worksheet could not be saved as %1: %2&quot;), %1 the system&apos;s own words for why.</extracomment>
        <translation>시스템이 알려 온 내용: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>디스크 공간을 비우거나 다른 곳을 골라서 다시 해 보세요.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>다른 이름을 골라서 다시 해 보세요.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>이 컴퓨터를 관리하는 사람에게 더 큰 파일을 허용해 달라고 한 뒤 다시 해 보세요.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <extracomment>What to do, under the message that the PDF file could not be saved.</extracomment>
        <translation>쓸 수 있는 폴더를 골라서 다시 해 보세요.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <extracomment>The box when the PDF file could not be saved: %1 the file&apos;s name, in the quotes of the context Writing, %2 why (a text of this context that starts in lower case).</extracomment>
        <translation>학습지를 파일 %1에 저장하지 못했어요: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <extracomment>The box after the PDF file is saved: %1 the file&apos;s name, %2 its folder, each in the quotes of the context Writing.</extracomment>
        <translation>학습지를 %2 폴더에 %1 파일로 저장했어요.</translation>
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
        <translation>‘%1’</translation>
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
        <translation>Quillbee는 Brightleaf 친구들이 여러분에게 주는 무료 선물이에요. 재미있게 쓰고 친구들과도 나눠 주세요. 우리 웹사이트에 오면 어린이를 위한 다른 프로그램도 볼 수 있어요!</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <extracomment>A line of the About window&apos;s contact block: %1 the telephone number.</extracomment>
        <translation>전화 %1</translation>
    </message>
    <message>
        <source>FAX %1</source>
        <extracomment>A line of the About window&apos;s contact block: %1 the fax number.</extracomment>
        <translation>팩스 %1</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <extracomment>The title of the About window, the window that opens first.</extracomment>
        <translation>Quillbee 정보</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The About window&apos;s button that closes it; the same word as the fact picture&apos;s OK and the results&apos; OK. The letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>What a screen reader calls the About window&apos;s contact block.</extracomment>
        <translation>연락처</translation>
    </message>
</context>
<context>
    <name>frmHMath</name>
    <message>
        <source>OK</source>
        <extracomment>The fact picture window&apos;s button that closes it: a small button (about 40 pixels wide), with the same word as the About window&apos;s OK.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Fact picture</source>
        <extracomment>What a screen reader calls the fact picture window.</extracomment>
        <translation>구구단 그림</translation>
    </message>
    <message>
        <source>The fact</source>
        <extracomment>What a screen reader calls the fact written as a column sum on the left of the fact picture.</extracomment>
        <translation>식</translation>
    </message>
    <message>
        <source>Top number</source>
        <extracomment>What a screen reader calls the upper number of the column sum on the left of the fact picture.</extracomment>
        <translation>위의 수</translation>
    </message>
    <message>
        <source>Second number</source>
        <extracomment>What a screen reader calls the lower number of the column sum (the table&apos;s number).</extracomment>
        <translation>두 번째 수</translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>What a screen reader calls the answer under the column sum&apos;s line.</extracomment>
        <translation>곱</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line under the column sum.</extracomment>
        <translation>가로줄</translation>
    </message>
    <message>
        <source>Grid line</source>
        <extracomment>What a screen reader calls each line of the fact picture&apos;s grid.</extracomment>
        <translation>칸 줄</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <extracomment>Beside the printer button (two lines at most), what a screen reader calls it, and the title of the box that asks before printing.</extracomment>
        <translation>학습지 인쇄</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <extracomment>The results&apos; button that starts the review of the wrong answers, when there are any; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>틀린 문제(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The results&apos; button when every answer was right: it closes the results. The letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The box of the operations (hidden while the program does multiplication only): one is chosen in Study mode.</extracomment>
        <translation>셈</translation>
    </message>
    <message>
        <source>Type(s)</source>
        <extracomment>The box of the operations in Practice mode, where several may be ticked (hidden while the program does multiplication only).</extracomment>
        <translation>셈 종류</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <extracomment>The review&apos;s heading over the child&apos;s wrong answer, in red, on the left of the practice picture (half its width).</extracomment>
        <translation>내 답:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <extracomment>The review&apos;s heading over the right answer, on the right of the practice picture (half its width).</extracomment>
        <translation>맞는 답:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <extracomment>Beside the red stop button during a run (two lines at most), and what a screen reader calls that button.</extracomment>
        <translation>연습 그만하기</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <extracomment>Beside the green start button (two lines at most), and what a screen reader calls that button.</extracomment>
        <translation>연습 시작하기</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <extracomment>The main window&apos;s title line in Study mode, in large letters.</extracomment>
        <translation>Quillbee로 구구단 익히기</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <extracomment>The title line in Study mode for another operation than multiplication, %1 its sign (not seen while the program does multiplication only).</extracomment>
        <translation>Numblossom으로 익히기 (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <extracomment>The main window&apos;s title line in Practice mode, in large letters.</extracomment>
        <translation>Quillbee로 구구단 연습</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <extracomment>In the box under the modes, in Study mode: what a click on a fact of the table does (two lines at most, in bold).</extracomment>
        <translation>식을 눌러 그림 보기</translation>
    </message>
    <message>
        <source>Delay</source>
        <extracomment>The box with the bar that sets the pause after each answer, and what a screen reader calls that bar.</extracomment>
        <translation>쉬는 시간</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <extracomment>The box of the clock&apos;s three options.</extracomment>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <extracomment>The clock&apos;s option: no clock.</extracomment>
        <translation>타이머 끔</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <extracomment>The clock&apos;s option: the clock counts up from 0:00, and a run stops at 30:00.</extracomment>
        <translation>시간 재기</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <extracomment>The clock&apos;s option: the clock counts down from a time set with the arrows beside it.</extracomment>
        <translation>거꾸로 세기</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The box of the start button and the printer button, in Practice mode.</extracomment>
        <translation>고르기</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The review&apos;s button that ends the review; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>그만(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>The review&apos;s button that shows the next wrong answer; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the results&apos; box after a run.</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>The box of the two modes.</extracomment>
        <translation>모드</translation>
    </message>
    <message>
        <source>Study</source>
        <extracomment>The mode that shows a whole table and its facts&apos; pictures, and what a screen reader calls the box under the modes in that mode.</extracomment>
        <translation>익히기</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The mode that asks one problem at a time.</extracomment>
        <translation>연습</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <extracomment>The box of the table to study or practise: the numbers 0 to 9, and Random in Practice mode.</extracomment>
        <translation>몇 단</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>The choice in the box &quot;Factor Value&quot; that takes a new table for every problem (Practice mode only).</extracomment>
        <translation>섞어서</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; the ticked ones are listed in the box that asks before printing).</extracomment>
        <translation>덧셈 (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; the ticked ones are listed in the box that asks before printing).</extracomment>
        <translation>뺄셈 (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot;, listed in the box that asks before printing: write the times sign of the context Writing in the brackets.</extracomment>
        <translation>곱셈 (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <extracomment>An operation to study or practise, in the box &quot;Type&quot; (hidden while the program does multiplication only; listed in the box that asks before printing when it is ticked): write the division sign of the context Writing in the brackets.</extracomment>
        <translation>나눗셈 (÷)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <extracomment>The main window&apos;s button under the picture that shows the About window again; the letter after &quot;&amp;&quot; is its key with Alt, which no other button of the window may have.</extracomment>
        <translation>정보(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The main window&apos;s button that opens the help; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The main window&apos;s button that saves the options and ends the program; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <extracomment>The main window&apos;s title line as it is made; the mode&apos;s title replaces it before the window shows.</extracomment>
        <translation>Numblossom으로 연습</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>What a screen reader calls the box of the buttons Info?, Help and Exit.</extracomment>
        <translation>명령</translation>
    </message>
    <message>
        <source>Keypad</source>
        <extracomment>What a screen reader calls the on-screen number keys.</extracomment>
        <translation>숫자 키</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>What a screen reader calls the review&apos;s box of buttons.</extracomment>
        <translation>틀린 문제 다시 보기</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <extracomment>What a screen reader calls the arrows that set the count-down&apos;s length.</extracomment>
        <translation>거꾸로 셀 시간(분)</translation>
    </message>
    <message>
        <source>Study table</source>
        <extracomment>What a screen reader calls the table of the Study mode.</extracomment>
        <translation>구구단 표</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <extracomment>What a screen reader calls the picture where the problems come up.</extracomment>
        <translation>연습 문제</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <extracomment>What a screen reader says of the practice picture while no run is on.</extracomment>
        <translation>Enter 키를 누르면 연습을 시작해요</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <extracomment>What a screen reader calls the count of problems tried at the top left of a run.</extracomment>
        <translation>푼 문제</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <extracomment>What a screen reader calls the count of right answers at the top right of a run.</extracomment>
        <translation>맞힌 문제</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>What a screen reader calls an on-screen number key: %1 its digit.</extracomment>
        <translation>%1 입력</translation>
    </message>
    <message>
        <source>Start picture</source>
        <extracomment>What a screen reader calls the green start picture.</extracomment>
        <translation>출발 그림</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <extracomment>What a screen reader calls the red stop picture.</extracomment>
        <translation>정지 그림</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 90 % right or more, and says of it with the results.</extracomment>
        <translation>1등 리본</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 80 % right or more, and says of it with the results.</extracomment>
        <translation>2등 리본</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <extracomment>What a screen reader calls the ribbon for 70 % right or more, and says of it with the results.</extracomment>
        <translation>3등 리본</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <extracomment>What a screen reader calls the ribbon for a run below 70 %, and says of it with the results: the words of its picture (context Pictures).</extracomment>
        <translation>‘참 잘했어요’ 리본</translation>
    </message>
    <message>
        <source>Reward</source>
        <extracomment>What a screen reader calls the ribbon shown with the results.</extracomment>
        <translation>상</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <extracomment>The help window&apos;s title; the &lt;title&gt; of the language&apos;s help file (resources/vordan.&lt;language&gt;.hlp) is the same.</extracomment>
        <translation>Quillbee 도움말</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader calls the help window&apos;s text.</extracomment>
        <translation>도움말 본문</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>The help window&apos;s button that goes back to the help&apos;s contents; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <extracomment>The help window&apos;s button that closes it; the letter after &quot;&amp;&quot; is its key with Alt.</extracomment>
        <translation>닫기(&amp;O)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <extracomment>Shown in the help window in place of the help when its file cannot be shown: %1 the file&apos;s name, %2 why (a text of the context HelpViewer, such as &quot;could not be found&quot;). Keep the markup.</extracomment>
        <translation>&lt;h2&gt;도움말을 볼 수 없어요&lt;/h2&gt;&lt;p&gt;도움말 파일 &lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
