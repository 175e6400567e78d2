<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Treino de tabuada</translation>
    </message>
    <message>
        <source>Study and practise the times tables from 0 x 0 to 9 x 9</source>
        <extracomment>The menu entry&apos;s tooltip; write the times sign your schools write.</extracomment>
        <translation>Estude e pratique a tabuada de 0 × 0 a 9 × 9</translation>
    </message>
    <message>
        <source>times tables;multiplication;arithmetic;math;drill;</source>
        <extracomment>Words a parent may type to find the program in the menu, each ended by &quot;;&quot; (no spaces around it); keep the English words too where people search with them.</extracomment>
        <translation>tabuada;multiplicação;aritmética;matemática;contas;treino;escola;times tables;</translation>
    </message>
    <message>
        <source>Study and practise the times tables</source>
        <extracomment>The software centre&apos;s one-line summary of the program.</extracomment>
        <translation>Estude e pratique a tabuada</translation>
    </message>
    <message>
        <source>Quillbee is a small drill program for children that teaches and tests the times tables, every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run.</source>
        <extracomment>The software centre&apos;s description, first paragraph; write the times sign your schools write.</extracomment>
        <translation>O Quillbee é um pequeno programa de exercícios para crianças que ensina e testa a tabuada, todas as contas de 0 × 0 a 9 × 9, com desenhos, sons e um prêmio para uma boa rodada.</translation>
    </message>
    <message>
        <source>Study one table at a time, written as on paper; click a fact to see it built as rows of shapes, with sounds.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Estude uma tabuada de cada vez, escrita como no papel; clique numa conta para vê-la montada em fileiras de formas, com sons.</translation>
    </message>
    <message>
        <source>Practise one problem at a time, typing the answer or clicking it on the on-screen keypad.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Pratique uma conta de cada vez, digitando a resposta ou clicando nela no teclado da tela.</translation>
    </message>
    <message>
        <source>See the counts, the percentage, the times and a reward ribbon, and review the wrong answers beside the right ones.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Veja quantas contas estão certas, a porcentagem, os tempos e uma fita de prêmio, e reveja as respostas erradas ao lado das certas.</translation>
    </message>
    <message>
        <source>Time a run counting up or down, and choose the pause after each answer.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Marque o tempo de uma rodada contando para a frente ou para trás, e escolha a pausa depois de cada resposta.</translation>
    </message>
    <message>
        <source>Print a worksheet of 100 problems.</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Imprima uma folha com 100 contas.</translation>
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
        <translation>é grande demais para ser um arquivo de ajuda</translation>
    </message>
    <message>
        <source>is not a help file that this viewer can show</source>
        <translation>não é um arquivo de ajuda que esta janela consiga mostrar</translation>
    </message>
    <message>
        <source>could not be found</source>
        <translation>não foi encontrado</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>não pôde ser aberto: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Quillbee could not save its options.

No folder is known to keep them in: HOME is not set, and the account has no home folder.

The options chosen since Quillbee started have not been saved.</source>
        <translation>O Quillbee não conseguiu salvar suas configurações.

Não se conhece nenhuma pasta para guardá-las: HOME não está definido, e a conta não tem pasta pessoal.

As configurações escolhidas desde que o Quillbee foi aberto não foram salvas.</translation>
    </message>
    <message>
        <source>The previous file is unchanged.</source>
        <translation>O arquivo anterior não mudou.</translation>
    </message>
    <message>
        <source>There was no previous file, and none has been made.</source>
        <translation>Não havia arquivo anterior, e nenhum foi criado.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Ele foi deixado como estava.</translation>
    </message>
    <message>
        <source>The previous file could not be put back and may now be incomplete.</source>
        <translation>O arquivo anterior não pôde ser restaurado e agora pode estar incompleto.</translation>
    </message>
    <message>
        <source>Quillbee could not save its options to the file &quot;%1&quot;.

%2

The options chosen since Quillbee started have not been saved. %3</source>
        <translation>O Quillbee não conseguiu salvar suas configurações no arquivo “%1”.

%2

As configurações escolhidas desde que o Quillbee foi aberto não foram salvas. %3</translation>
    </message>
    <message>
        <source>It is a link to a folder, not to a file.</source>
        <translation>É um link para uma pasta, não para um arquivo.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a link to a named pipe, not to a file.</source>
        <translation>É um link para um pipe nomeado, não para um arquivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>É um pipe nomeado, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a link to a device, not to a file.</source>
        <translation>É um link para um dispositivo, não para um arquivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>É um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a link to a socket, not to a file.</source>
        <translation>É um link para um socket, não para um arquivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>É um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>É um link para um arquivo que não existe.</translation>
    </message>
    <message>
        <source>It is a link to something that is not a file.</source>
        <translation>É um link para algo que não é um arquivo.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um arquivo.</translation>
    </message>
    <message>
        <source>The disk it is on can only be read, not written.</source>
        <translation>O disco em que ele está só pode ser lido, não gravado.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Não há mais espaço no disco.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>O arquivo ficaria maior do que o sistema permite.</translation>
    </message>
    <message>
        <source>The disk reported an error while writing.</source>
        <translation>O disco informou um erro durante a gravação.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>O sistema informou: %1.</translation>
    </message>
    <message>
        <source>The folder that should hold it does not exist.</source>
        <translation>A pasta que deveria contê-lo não existe.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to change that file.</source>
        <translation>O Quillbee não tem permissão para mudar esse arquivo.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to write in the folder that holds it.</source>
        <translation>O Quillbee não tem permissão para gravar na pasta que o contém.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made: a file is in its way.</source>
        <translation>A pasta que deveria contê-lo não pode ser criada: há um arquivo no lugar dela.</translation>
    </message>
    <message>
        <source>Quillbee is not allowed to make the folder that should hold it.</source>
        <translation>O Quillbee não tem permissão para criar a pasta que deveria contê-lo.</translation>
    </message>
    <message>
        <source>The folder that should hold it cannot be made. The system reported: %1.</source>
        <translation>A pasta que deveria contê-lo não pode ser criada. O sistema informou: %1.</translation>
    </message>
    <message>
        <source>It is a link that another user made, or one in a folder that other users can change, so Quillbee does not follow it.</source>
        <translation>É um link que outro usuário criou, ou um que está em uma pasta que outros usuários podem mudar, então o Quillbee não o segue.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>GO</source>
        <extracomment>The start button&apos;s sign, on a green octagon as a road sign: one short word in capitals, such as the word a child hears at the start of a race. Keep GO if your language says it.</extracomment>
        <translation>VAI</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The stop button&apos;s sign, a red octagon as the road sign: keep STOP where your road signs say it.</extracomment>
        <translation>PARE</translation>
    </message>
    <message>
        <source>1ST|PLACE</source>
        <extracomment>The first-place ribbon, in capitals, in two lines: &quot;|&quot; starts the second line. The first line (the place, large) and the second (smaller).</extracomment>
        <translation>1º|LUGAR</translation>
    </message>
    <message>
        <source>2ND</source>
        <extracomment>The second-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>2º</translation>
    </message>
    <message>
        <source>3RD</source>
        <extracomment>The third-place ribbon, in capitals, large: the place alone.</extracomment>
        <translation>3º</translation>
    </message>
    <message>
        <source>HONORABLE|MENTION</source>
        <extracomment>The ribbon for a run below 70 %, in small capitals, in two lines: &quot;|&quot; starts the second line; each line is about ten letters at most.</extracomment>
        <translation>MENÇÃO|HONROSA</translation>
    </message>
    <message>
        <source>Learning software|for curious kids</source>
        <extracomment>The publisher&apos;s motto under the logo of the About window, in two lines: &quot;|&quot; starts the second line; each line is about twenty letters at most.</extracomment>
        <translation>Programas educativos|para crianças curiosas</translation>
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
        <translation>Feitas: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Certas: %1</translation>
    </message>
    <message>
        <source>Problems Tried: %1</source>
        <translation>Contas feitas: %1</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Sem relógio</translation>
    </message>
    <message>
        <source>Elapsed Time: %1</source>
        <translation>Tempo gasto: %1</translation>
    </message>
    <message>
        <source>Time Per Problem: %1 sec</source>
        <translation>Tempo por conta: %1 s</translation>
    </message>
    <message>
        <source>Problems Correct: %1 (%2)</source>
        <extracomment>%1 is the number of right answers, %2 their percentage, written as the context Writing&apos;s &quot;%1%&quot; says.</extracomment>
        <translation>Contas certas: %1 (%2)</translation>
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
        <translation>mais</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido por</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>first number, operation, second number</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Conta %1: %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 é igual a %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1 of %2: %3. Your Answer: %4. Correct: %5</source>
        <translation>%1 de %2: %3. Sua resposta: %4. Resposta certa: %5</translation>
    </message>
    <message>
        <source>%1, %2 row of %3</source>
        <translation>%1, %2 fileira de %3</translation>
    </message>
    <message>
        <source>%1, %2 rows of %3</source>
        <translation>%1, %2 fileiras de %3</translation>
    </message>
    <message>
        <source>%1, right</source>
        <comment>a whole answer, judged right</comment>
        <translation>%1, certo</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <comment>a whole answer, judged wrong</comment>
        <translation>%1, errado</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Addition-</source>
        <translation>Adições-</translation>
    </message>
    <message>
        <source>Subtraction-</source>
        <translation>Subtrações-</translation>
    </message>
    <message>
        <source>Multiplication-</source>
        <translation>Multiplicações-</translation>
    </message>
    <message>
        <source>Division-</source>
        <translation>Divisões-</translation>
    </message>
    <message>
        <source>Factor: Random</source>
        <translation>Tabuada: sorteio</translation>
    </message>
    <message>
        <source>Factor:%1</source>
        <translation>Tabuada:%1</translation>
    </message>
    <message>
        <source>Problems on Worksheet:</source>
        <translation>Contas na folha:</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Verifique se a impressora está ligada e pronta.</translation>
    </message>
    <message>
        <source>Numblossom, %1  Score_________  Time_________</source>
        <translation>Numblossom, %1  Pontos_________  Tempo_________</translation>
    </message>
    <message>
        <source>%1, Factor: Random</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Addition-Subtraction&quot;.</extracomment>
        <translation>%1, tabuadas misturadas</translation>
    </message>
    <message>
        <source>%1, Factor: %2</source>
        <extracomment>The worksheet&apos;s subtitle: %1 the operations on it, such as &quot;Multiplication&quot;, %2 the factor.</extracomment>
        <translation>%1, tabuada do %2</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinter</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir folha</translation>
    </message>
    <message>
        <source>Quillbee worksheet</source>
        <translation>Folha do Quillbee</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Salvar a folha como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer...</source>
        <translation>Enviando a folha para a impressora...</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the worksheet cannot be printed.</source>
        <translation>Não há nenhuma impressora configurada neste computador, então a folha não pode ser impressa.</translation>
    </message>
    <message>
        <source>The printing service does not answer, so the worksheet was not printed.</source>
        <translation>O serviço de impressão não responde, então a folha não foi impressa.</translation>
    </message>
    <message>
        <source>The printer %1 is not taking any work just now, so the worksheet was not printed.</source>
        <translation>A impressora %1 não está aceitando trabalhos agora, então a folha não foi impressa.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the worksheet, so it was not printed.</source>
        <translation>A impressora %1 não aceitou a folha, então ela não foi impressa.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>A folha não pôde ser impressa.</translation>
    </message>
    <message>
        <source>The worksheet could not be printed on %1.</source>
        <translation>A folha não pôde ser impressa em %1.</translation>
    </message>
    <message>
        <source>Do you want to save the worksheet as a PDF file instead? You can print that file later.</source>
        <translation>Você quer salvar a folha como arquivo PDF? Você pode imprimir esse arquivo depois.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Salvar como PDF...</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The worksheet is waiting in its queue.</source>
        <translation>A impressora %1 está pausada. A folha está esperando na fila.</translation>
    </message>
    <message>
        <source>It will print when the printer is started again.</source>
        <translation>Ela será impressa quando a impressora voltar a funcionar.</translation>
    </message>
    <message>
        <source>there is no room left on the disk.</source>
        <translation>não há mais espaço no disco.</translation>
    </message>
    <message>
        <source>that disk can only be read.</source>
        <translation>esse disco só pode ser lido.</translation>
    </message>
    <message>
        <source>you may not write in that folder.</source>
        <translation>você não pode gravar nessa pasta.</translation>
    </message>
    <message>
        <source>that folder does not exist.</source>
        <translation>essa pasta não existe.</translation>
    </message>
    <message>
        <source>something that is not a file already has that name.</source>
        <translation>algo que não é um arquivo já tem esse nome.</translation>
    </message>
    <message>
        <source>the PDF file could not be made.</source>
        <translation>o arquivo PDF não pôde ser criado.</translation>
    </message>
    <message>
        <source>the system reported: %1.</source>
        <translation>o sistema informou: %1.</translation>
    </message>
    <message>
        <source>Make some room on the disk, or choose another place, and try again.</source>
        <translation>Libere espaço no disco, ou escolha outro lugar, e tente de novo.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Escolha outro nome e tente de novo.</translation>
    </message>
    <message>
        <source>Choose a folder you can write to and try again.</source>
        <translation>Escolha uma pasta em que você possa gravar e tente de novo.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as %1: %2</source>
        <translation>A folha não pôde ser salva como %1: %2</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1 in the folder %2.</source>
        <translation>A folha foi salva como %1 na pasta %2.</translation>
    </message>
    <message>
        <source>you may not change the file of that name.</source>
        <translation>você não pode alterar o arquivo com esse nome.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>o arquivo ficaria maior do que o sistema permite.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to allow larger files, and try again.</source>
        <translation>Peça à pessoa que cuida deste computador para permitir arquivos maiores e tente de novo.</translation>
    </message>
    <message>
        <source>This computer is set to print on %1, but there is no printer of that name, so the worksheet cannot be printed.</source>
        <translation>Este computador está configurado para imprimir em %1, mas não há nenhuma impressora com esse nome, então a folha não pode ser impressa.</translation>
    </message>
    <message>
        <source>The printing service did not answer in time. The page may still print when it does.</source>
        <translation>O serviço de impressão não respondeu a tempo. A folha ainda pode ser impressa quando ele responder.</translation>
    </message>
    <message>
        <source>The worksheet is waiting in the print queue of %1 until someone releases it.</source>
        <translation>A folha está esperando na fila da impressora %1 até que alguém a libere.</translation>
    </message>
    <message>
        <source>It will print once it has been released.</source>
        <translation>Ela será impressa assim que for liberada.</translation>
    </message>
    <message>
        <source>that name is a link that another user made, or one in a folder that other users can change.</source>
        <translation>esse nome é um link que outro usuário criou, ou um que está em uma pasta que outros usuários podem mudar.</translation>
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
        <translation>O Quillbee é um presente dos seus amigos da Brightleaf.  Divirta-se e compartilhe com seus amigos.  Visite nosso site para conhecer nossos outros programas para crianças!</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Sobre o Quillbee</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefone %1</translation>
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
        <translation>Desenho da conta</translation>
    </message>
    <message>
        <source>The fact</source>
        <translation>A conta</translation>
    </message>
    <message>
        <source>Top number</source>
        <translation>Número de cima</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Traço</translation>
    </message>
    <message>
        <source>Grid line</source>
        <translation>Linha da grade</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir folha</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Revisar</translation>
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
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Sua resposta:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Resposta certa:</translation>
    </message>
    <message>
        <source>Stop Practice</source>
        <translation>Parar de praticar</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Começar a praticar</translation>
    </message>
    <message>
        <source>Study Quillbee</source>
        <translation>Estudar com o Quillbee</translation>
    </message>
    <message>
        <source>Study Numblossom (%1)</source>
        <translation>Estudar com o Numblossom (%1)</translation>
    </message>
    <message>
        <source>Practice Quillbee</source>
        <translation>Praticar com o Quillbee</translation>
    </message>
    <message>
        <source>Click Problem to See Picture</source>
        <translation>Clique na conta e veja o desenho</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Timer Options</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Timer Off</source>
        <translation>Sem relógio</translation>
    </message>
    <message>
        <source>On-Count Up</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>On-Count Down</source>
        <translation>Regressivo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolha</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pró&amp;xima</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudar</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Praticar</translation>
    </message>
    <message>
        <source>Factor Value</source>
        <translation>Tabuada</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Sorteio</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Adição (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Subtração (-)</translation>
    </message>
    <message>
        <source>Multiplication (x)</source>
        <translation>Multiplicação (×)</translation>
    </message>
    <message>
        <source>Division (/)</source>
        <translation>Divisão (÷)</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Practice Numblossom</source>
        <translation>Praticar com o Numblossom</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisão dos erros</translation>
    </message>
    <message>
        <source>Count-down length in minutes</source>
        <translation>Tempo da contagem regressiva em minutos</translation>
    </message>
    <message>
        <source>Study table</source>
        <translation>Tabuada para estudar</translation>
    </message>
    <message>
        <source>Practice problem</source>
        <translation>Conta para fazer</translation>
    </message>
    <message>
        <source>Problems tried</source>
        <translation>Contas feitas</translation>
    </message>
    <message>
        <source>Problems correct</source>
        <translation>Contas certas</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Start picture</source>
        <translation>Desenho de início</translation>
    </message>
    <message>
        <source>Stop picture</source>
        <translation>Desenho de parada</translation>
    </message>
    <message>
        <source>First place ribbon</source>
        <translation>Fita de primeiro lugar</translation>
    </message>
    <message>
        <source>Second place ribbon</source>
        <translation>Fita de segundo lugar</translation>
    </message>
    <message>
        <source>Third place ribbon</source>
        <translation>Fita de terceiro lugar</translation>
    </message>
    <message>
        <source>Honorable mention ribbon</source>
        <translation>Fita de menção honrosa</translation>
    </message>
    <message>
        <source>Reward</source>
        <translation>Prêmio</translation>
    </message>
    <message>
        <source>Enter starts a practice run</source>
        <translation>Enter começa uma rodada de prática</translation>
    </message>
</context>
<context>
    <name>quillbee::HelpViewer</name>
    <message>
        <source>Quillbee Help</source>
        <translation>Ajuda do Quillbee</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;A ajuda não está disponível&lt;/h2&gt;&lt;p&gt;O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
</context>
</TS>
