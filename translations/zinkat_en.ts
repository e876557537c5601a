<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountDialog</name>
    <message>
        <source>Имя аккаунта:</source>
        <translation>Account name:</translation>
    </message>
    <message>
        <source>Сохранить эту игру в аккаунте: новом или одном из ваших</source>
        <translation>Keep this game in an account: a new one or one of yours</translation>
    </message>
    <message>
        <source>Игры, их история и рекорды хранятся в аккаунте. Создайте его:</source>
        <translation>Games, their history and records are kept in an account. Make one:</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Keep the game</translation>
    </message>
    <message>
        <source>Создать аккаунт</source>
        <translation>Make account</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>[ Сохранить эту игру ]</source>
        <translation>[ Keep this game ]</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>О нас</source>
        <translation>About us</translation>
    </message>
    <message>
        <source>Земля\Россия\Томск</source>
        <translation>Earth\Russia\Tomsk</translation>
    </message>
</context>
<context>
    <name>Accounts</name>
    <message>
        <source>Удалить текущий аккаунт «%1»?
Сыгранных в нём игр: %2. Они будут удалены вместе с ним.</source>
        <translation>Delete the current account “%1”?
Games played in it: %2. They will be deleted along with it.</translation>
    </message>
    <message>
        <source>Игра сохранена в памяти и будет записана снова.</source>
        <translation>The game is kept in memory and will be saved again.</translation>
    </message>
    <message>
        <source>Имя пустое</source>
        <translation>The name is empty</translation>
    </message>
    <message>
        <source>Имя не может содержать / или \</source>
        <translation>The name may not contain / or \</translation>
    </message>
    <message>
        <source>Имя не может быть «.» или «..»</source>
        <translation>The name may not be “.” or “..”</translation>
    </message>
    <message>
        <source>Имя не может содержать управляющих символов</source>
        <translation>The name may not contain control characters</translation>
    </message>
    <message>
        <source>Имя слишком длинное</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>Такой аккаунт уже есть</source>
        <translation>That account exists already</translation>
    </message>
    <message>
        <source>Подробности игр импортированы: %1</source>
        <translation>Games&apos; details imported: %1</translation>
    </message>
    <message>
        <source>Подробности игр: повреждённых строк %1, пропущены</source>
        <translation>Game details: %1 damaged lines, ignored</translation>
    </message>
    <message>
        <source>Подробности игр не читаются</source>
        <translation>Game details cannot be read</translation>
    </message>
    <message>
        <source>Восстановлено игр: %1</source>
        <translation>Games restored: %1</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>History:</source>
        <translation>History:</translation>
    </message>
    <message>
        <source>Browser of analyse</source>
        <translation>Analysis Browser</translation>
    </message>
    <message>
        <source>сurrent account</source>
        <translation>current account</translation>
    </message>
    <message>
        <source>ProFile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>APS Per AllTime</source>
        <translation>APS per Game</translation>
    </message>
    <message>
        <source>Accurace</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Profile manager</source>
        <translation>Profile manager</translation>
    </message>
    <message>
        <source>status:</source>
        <translation>status:</translation>
    </message>
    <message>
        <source>Select account from left list and push this</source>
        <translation>Select an account in the list on the left and click this</translation>
    </message>
    <message>
        <source>[ select ]</source>
        <translation>[ select ]</translation>
    </message>
    <message>
        <source>[ delete ]</source>
        <translation>[ delete ]</translation>
    </message>
    <message>
        <source>[ add ]</source>
        <translation>[ add ]</translation>
    </message>
    <message>
        <source>Write some new account at left-bottom  field and push this</source>
        <translation>Type a new account name in the field at the bottom left and click this</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Повтор игры</source>
        <translation>Replay game</translation>
    </message>
    <message>
        <source>Эта игра сыграна до того, как стали сохраняться её клики: её повтора нет.</source>
        <translation>This game was played before its clicks were kept: it has no replay.</translation>
    </message>
    <message>
        <source>экспорт</source>
        <translation>export</translation>
    </message>
    <message>
        <source>[ история .csv ]</source>
        <translation>[ history .csv ]</translation>
    </message>
    <message>
        <source>[ клики .json ]</source>
        <translation>[ details .json ]</translation>
    </message>
    <message>
        <source>Сохранить все игры текущего аккаунта таблицей (CSV)</source>
        <translation>Save every game of the current account as a table (CSV)</translation>
    </message>
    <message>
        <source>Сохранить каждый клик игр текущего аккаунта (JSON)</source>
        <translation>Save every click of the current account&apos;s games (JSON)</translation>
    </message>
    <message>
        <source>Сохранить историю %1</source>
        <translation>Save the history of %1</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить игры %1</source>
        <translation>Save the games of %1</translation>
    </message>
    <message>
        <source>Сеансы</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>история сохранена в %1</source>
        <translation>history saved to %1</translation>
    </message>
    <message>
        <source>игры сохранены в %1</source>
        <translation>games saved to %1</translation>
    </message>
    <message>
        <source>Файл JSON (*.json)</source>
        <translation>JSON file (*.json)</translation>
    </message>
    <message>
        <source>Статистика игры</source>
        <translation>Game statistics</translation>
    </message>
    <message>
        <source>имя нового аккаунта</source>
        <translation>new account’s name</translation>
    </message>
</context>
<context>
    <name>BrowserCharts</name>
    <message>
        <source>Accurace</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Percent (%)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>APS Per All Time</source>
        <translation>APS over the Whole Game</translation>
    </message>
    <message>
        <source>TheGames</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Reaction Absolute</source>
        <translation>Absolute Reaction</translation>
    </message>
    <message>
        <source>Total Point</source>
        <translation>Total Point</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>0/sec</source>
        <translation>0/sec</translation>
    </message>
    <message>
        <source>1/sec</source>
        <translation>1/sec</translation>
    </message>
    <message>
        <source>2/sec</source>
        <translation>2/sec</translation>
    </message>
    <message>
        <source>3/sec</source>
        <translation>3/sec</translation>
    </message>
    <message>
        <source>4/sec</source>
        <translation>4/sec</translation>
    </message>
    <message>
        <source>5/sec</source>
        <translation>5/sec</translation>
    </message>
    <message>
        <source>6/sec</source>
        <translation>6/sec</translation>
    </message>
    <message>
        <source>7/sec</source>
        <translation>7/sec</translation>
    </message>
    <message>
        <source>8/sec</source>
        <translation>8/sec</translation>
    </message>
    <message>
        <source>9/sec</source>
        <translation>9/sec</translation>
    </message>
    <message>
        <source>Accure</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Captured</translation>
    </message>
</context>
<context>
    <name>BrowserHelp</name>
    <message>
        <source>Перед вами новый модуль программы (появился с версии 1.0 PROFESSIONAL)
Теперь вы можете не просто играть и лицезреть свои достижения, но и сохранять на будущие для 
сравнения с другими вашими играми.

Главной задачей этого модуля есть анализ прогресса/регресса в тренировках.


*ProFile - На этой закладке создаются/выбераются/удаляются профили. Это важно, т.к. все 
сохранения пишутся на какой-то определенный профиль. Справа есть лог Загрузок/Сохранений 
данных. 
Внимание, на слабых машинах при вырастании в размере про-файла более чем на 500Кб 
рекомендую перейти на новый про-файла (аккаунт), для мощных, при более чем на 1Мб.


*Data - Сюда грузятся все ваши данные и достижения


*APS Per AllTime - Анализ прогресса от игры к игре по данному показателю


*Accurace - Анализ прогресса от игры к игре по данному показателю


*Capture - Анализ прогресса от игры к игре по данному показателю


*Reaction - Анализ прогресса от игры к игре по данному показателю


*Total - Анализ прогресса от игры к игре по данному показателю


*Dynamic - Анализ динамики показателей от игры к игре

Важно:
- При создании нового аккаунта в программе используете ТОЛЬКО буквы, цифры, знак пробел и 
подчеркивания;
- НЕ пытайтесь редактировать содержимое папки log, это точно приведет к утере аккаунта;
- НЕ редактируйте вручную файл &quot;profile.ini&quot;;

</source>
        <translation>This is a new module of the program (it appeared in version 1.0 PROFESSIONAL).
Now you can not only play and admire your results, but also keep them to compare with your other games later.

The main purpose of this module is to analyse your progress or regress in training.


*Profile - On this tab you create, select and delete profiles. This matters, because every game is saved to one particular profile. On the right is the log of loads and saves.
Note: on a slow computer, once a profile has grown beyond 500 KB, I recommend moving to a new profile (account); on a fast one, beyond 1 MB.


*Data - All your data and results are loaded here


*APS per Game - Your progress in this figure from game to game


*Accuracy - Your progress in this figure from game to game


*Capture - Your progress in this figure from game to game


*Reaction - Your progress in this figure from game to game


*Total - Your progress in this figure from game to game


*Dynamics - How your figures change from game to game

Important:
- When you create a new account, use ONLY letters, digits, spaces and underscores;
- Do NOT try to edit the contents of the log folder: that will surely cost you the account;
- Do NOT edit the file &quot;profile.ini&quot; by hand.

</translation>
    </message>
</context>
<context>
    <name>ChangeLog</name>
    <message>
        <source>1.0 &quot;Быстрая рука — верная победа!&quot;</source>
        <translation>1.0 &quot;A quick hand is a sure win!&quot;</translation>
    </message>
    <message>
        <source>целый комплекс статистик для более глубокого анализа
прогресса и регресса в тренировках</source>
        <translation>a whole set of statistics for a deeper analysis
of progress and regress in training</translation>
    </message>
    <message>
        <source>исправлено: повторное появление стартового окна</source>
        <translation>fixed: the start window showing up again</translation>
    </message>
    <message>
        <source>исправлена ошибка в работе с реестром</source>
        <translation>fixed an error in working with the registry</translation>
    </message>
    <message>
        <source>частично исправлено неверное отображение процентной
статистики</source>
        <translation>partly fixed the wrong display of percentage
statistics</translation>
    </message>
    <message>
        <source>отрицательный показатель реакции — не ошибка, а медлительность
игрока</source>
        <translation>a negative reaction is not an error but the player&apos;s
slowness</translation>
    </message>
    <message>
        <source>открытый реестр желателен, но всё работает и без него</source>
        <translation>an open registry is preferred, but all works without it</translation>
    </message>
    <message>
        <source>добавлены аккаунты (сохранение достижений)</source>
        <translation>added accounts (your achievements are kept)</translation>
    </message>
    <message>
        <source>каждый аккаунт, включая его имя, защищён от изменений
своим меняющимся ключом</source>
        <translation>every account, its name included, is protected from edits
by its own changing key</translation>
    </message>
    <message>
        <source>при редактировании сохранений аккаунт теряется</source>
        <translation>an account whose saves are edited is lost</translation>
    </message>
    <message>
        <source>теперь сохраняются все игры</source>
        <translation>every game is kept now</translation>
    </message>
    <message>
        <source>игры можно сравнивать между собой</source>
        <translation>games can be compared with each other</translation>
    </message>
    <message>
        <source>три новые основные статистики, особое внимание
на &quot;Динамика реакции&quot;</source>
        <translation>three new main statistics; mind especially
&quot;Reaction dynamics&quot;</translation>
    </message>
    <message>
        <source>подправлена таблица Total Point</source>
        <translation>the Total Point table touched up</translation>
    </message>
    <message>
        <source>окно статистики и другие окна открываются и закрываются
одним сочетанием клавиш</source>
        <translation>the statistics window and the other windows open and close
with one key combination</translation>
    </message>
    <message>
        <source>визуальные дополнения для Windows XP</source>
        <translation>visual additions for Windows XP</translation>
    </message>
    <message>
        <source>визуальные дополнения для Windows Vista</source>
        <translation>visual additions for Windows Vista</translation>
    </message>
    <message>
        <source>переписано ядро</source>
        <translation>the core rewritten</translation>
    </message>
    <message>
        <source>0.9 (релиз)</source>
        <translation>0.9 (release)</translation>
    </message>
    <message>
        <source>улучшено окно статистики</source>
        <translation>a better statistics window</translation>
    </message>
    <message>
        <source>таблица пояснений к &quot;Total Point&quot;</source>
        <translation>a table explaining &quot;Total Point&quot;</translation>
    </message>
    <message>
        <source>благодаря показателю реакции &quot;Total Point&quot; больше
не зависит от мощности компьютера</source>
        <translation>thanks to the reaction figure, &quot;Total Point&quot; no longer
depends on the computer&apos;s power</translation>
    </message>
    <message>
        <source>график новой статистики &quot;APS Per AllTime&quot;</source>
        <translation>a chart of the new statistic &quot;APS Per AllTime&quot;</translation>
    </message>
    <message>
        <source>вкладка в окне статистики с объяснением всех статистик
на русском языке</source>
        <translation>a tab in the statistics window explaining every statistic
in Russian</translation>
    </message>
    <message>
        <source>оптимизировано ядро</source>
        <translation>the core optimised</translation>
    </message>
    <message>
        <source>добавлены звуки</source>
        <translation>added sounds</translation>
    </message>
    <message>
        <source>существенная переработка дизайна, спасибо дизайнеру
и команде Morvane Team</source>
        <translation>a thorough redesign, thanks to the designer
and the Morvane Team</translation>
    </message>
    <message>
        <source>&quot;Total Point&quot; теперь считается точно, а не приблизительно</source>
        <translation>&quot;Total Point&quot; is now counted exactly, not roughly</translation>
    </message>
    <message>
        <source>нормальное стартовое приветствие с именами дизайнеров
и программиста</source>
        <translation>a proper start greeting with the names of the designers
and the programmer</translation>
    </message>
    <message>
        <source>график новой статистики &quot;ActionPerSecond&quot;</source>
        <translation>a chart of the new statistic &quot;ActionPerSecond&quot;</translation>
    </message>
    <message>
        <source>график новой статистики &quot;CapturedPer(10)Second&quot;</source>
        <translation>a chart of the new statistic &quot;CapturedPer(10)Second&quot;</translation>
    </message>
    <message>
        <source>график новой статистики &quot;Dynamic of CapturedPer(10)Second&quot;</source>
        <translation>a chart of the new statistic &quot;Dynamic of CapturedPer(10)Second&quot;</translation>
    </message>
    <message>
        <source>график новой статистики &quot;ReactionPerSecond&quot;</source>
        <translation>a chart of the new statistic &quot;ReactionPerSecond&quot;</translation>
    </message>
    <message>
        <source>график новой статистики &quot;Dynamic ReactionPerSecond&quot;</source>
        <translation>a chart of the new statistic &quot;Dynamic ReactionPerSecond&quot;</translation>
    </message>
    <message>
        <source>горячие клавиши для главного меню</source>
        <translation>shortcut keys for the main menu</translation>
    </message>
    <message>
        <source>в меню &quot;Вид&quot;: прозрачность</source>
        <translation>in the &quot;View&quot; menu: transparency</translation>
    </message>
    <message>
        <source>в меню &quot;Вид&quot;: скрытие и показ главного меню</source>
        <translation>in the &quot;View&quot; menu: hiding and showing the main menu</translation>
    </message>
    <message>
        <source>в меню &quot;Вид&quot;: скрытие и показ заголовка окна</source>
        <translation>in the &quot;View&quot; menu: hiding and showing the title bar</translation>
    </message>
    <message>
        <source>откалиброваны тайминги</source>
        <translation>timings calibrated</translation>
    </message>
    <message>
        <source>работа над дизайном</source>
        <translation>work on the design</translation>
    </message>
    <message>
        <source>игровое поле подогнано под экран стратегии реального
времени, для которой ведётся тренировка</source>
        <translation>the playing field fitted to the screen of the real-time
strategy game the training is for</translation>
    </message>
    <message>
        <source>дизайн всей программы</source>
        <translation>a design for the whole program</translation>
    </message>
    <message>
        <source>новая иконка</source>
        <translation>a new icon</translation>
    </message>
    <message>
        <source>новая статистика &quot;Total Point&quot;</source>
        <translation>a new statistic &quot;Total Point&quot;</translation>
    </message>
    <message>
        <source>добавлена статистика &quot;реакция&quot; (крайне важная)</source>
        <translation>added the statistic &quot;reaction&quot; (most important)</translation>
    </message>
    <message>
        <source>добавлена статистика &quot;абсолютная реакция&quot; (крайне важная)</source>
        <translation>added the statistic &quot;absolute reaction&quot; (most important)</translation>
    </message>
    <message>
        <source>первая более-менее приличная играбельная версия</source>
        <translation>the first more or less decent playable version</translation>
    </message>
    <message>
        <source>главное меню</source>
        <translation>the main menu</translation>
    </message>
    <message>
        <source>скромный дизайн</source>
        <translation>a modest design</translation>
    </message>
    <message>
        <source>статистика точности</source>
        <translation>the accuracy statistic</translation>
    </message>
    <message>
        <source>статистика закликанных целей</source>
        <translation>the statistic of targets clicked</translation>
    </message>
    <message>
        <source>автоматическое обновление с сервера (сервер вскоре упал)</source>
        <translation>automatic updates from the server (the server soon went down)</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Сохранить картинку...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Сохранить картинку</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Картинка PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Вернуть масштаб</source>
        <translation>Zoom out</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>&lt;-----Дизайнеры проекта-----&gt;</source>
        <translation>&lt;-----Project designers-----&gt;</translation>
    </message>
    <message>
        <source> &lt;-----Код программы-----&gt; </source>
        <translation> &lt;-----Program code-----&gt; </translation>
    </message>
    <message>
        <source>Быстрая рука — верная победа!</source>
        <translation>A quick hand is a sure win!</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Zinkat не может работать с папкой данных %1: %2</source>
        <translation>Zinkat cannot use the data folder %1: %2</translation>
    </message>
    <message>
        <source>Zinkat уже запущен с папкой данных %1.
Перейдите в его окно или сначала закройте его.</source>
        <translation>Zinkat is already running with the data folder %1.
Use that window, or end it first.</translation>
    </message>
    <message>
        <source>это корень файловой системы; выберите папку внутри него</source>
        <translation>it is the root of a file system; choose a folder inside it</translation>
    </message>
    <message>
        <source>в ней есть файлы не от Zinkat (например, «%1»); выберите пустую или новую папку либо папку Zinkat</source>
        <translation>it holds files that are not Zinkat&apos;s (such as &quot;%1&quot;); choose an empty or a new folder, or one of Zinkat&apos;s</translation>
    </message>
    <message>
        <source>папка не указана</source>
        <translation>no folder was given</translation>
    </message>
    <message>
        <source>это не папка</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>папку не удаётся создать</source>
        <translation>the folder cannot be made</translation>
    </message>
    <message>
        <source>в неё нельзя записывать</source>
        <translation>it cannot be written</translation>
    </message>
    <message>
        <source>в ней не удаётся создать папку «log»</source>
        <translation>its folder &quot;log&quot; cannot be made</translation>
    </message>
    <message>
        <source>в ней не удаётся создать список аккаунтов</source>
        <translation>its account list cannot be made</translation>
    </message>
</context>
<context>
    <name>FigureMeanings</name>
    <message>
        <source>Точность кликов: «По целям» и «В пустоту»</source>
        <translation>Click accuracy: “On target” and “Off target”</translation>
    </message>
    <message>
        <source>«По целям» — доля ваших кликов, попавших в цель: захваты × 100 / (захваты + промахи), дробная часть отбрасывается. «В пустоту» — остаток до 100, доля кликов по пустому полю. Игра без единого клика показывает 0 и 100.</source>
        <translation>“On target” is the share of your clicks that hit a target: captures × 100 / (captures + misses), the fraction dropped. “Off target” is the rest up to 100, the share of clicks on the bare field. A game without a single click shows 0 and 100.</translation>
    </message>
    <message>
        <source>Захваты целей: «Закликал» и «Пропустил»</source>
        <translation>Target captures: “Captured” and “Missed”</translation>
    </message>
    <message>
        <source>«Закликал» — доля появлений целей, которые вы успели захватить: захваты × 100 / появления. «Пропустил» — остаток до 100, цели, которые исчезли без клика. За игру цели появляются до 288 раз.</source>
        <translation>“Captured” is the share of the targets&apos; appearances that you caught in time: captures × 100 / appearances. “Missed” is the rest up to 100, the targets that vanished without a click. A game has up to 288 appearances.</translation>
    </message>
    <message>
        <source>Реакция: «Закликаных» и «Абсолютная»</source>
        <translation>Reaction: “Captured” and “Absolute”</translation>
    </message>
    <message>
        <source>Реакция на захват — время от появления цели до клика по ней. «Закликаных» — 100 минус средняя реакция ваших захватов в процентах от эталона 246 единиц времени (21,3 с), выведенного из скорости целей: каждые 0,21 с средней реакции отнимают 1 %. «Абсолютная» считается так же, но за каждую пропущенную цель к сумме реакций добавляется 1,1 эталона, а делится сумма по-прежнему на число захватов, поэтому при многих пропусках она уходит ниже нуля. Без захватов обе равны 0.</source>
        <translation>The reaction to a capture is the time from the target&apos;s appearance to your click on it. “Captured” is 100 minus the mean reaction of your captures as a percentage of a reference of 246 time units (21.3 s), derived from the targets&apos; pace: every 0.21 s of mean reaction takes off 1 %. “Absolute” is counted the same way, but every target you missed adds 1.1 references to the sum of reactions, which is still divided by the number of captures, so with many missed targets it falls below zero. Without captures both are 0.</translation>
    </message>
    <message>
        <source>«динамика»</source>
        <translation>“trend”</translation>
    </message>
    <message>
        <source>Сумма прибавок от отрезка к отрезку, всегда 0 или больше. У точности — прибавки числа захватов за отрезки по 22 единицы времени (1,9 с), у захватов — за отрезки по 100 единиц (8,64 с); последняя разница считается дважды. У реакции складываются только ускорения от одного захвата к следующему больше чем на 50 единиц (4,32 с), и сумма делится на 100, так что обычно там 0.</source>
        <translation>The sum of the rises from one stretch of time to the next, always 0 or more. Beside the accuracy: the rises in the number of captures per stretch of 22 time units (1.9 s); beside the captures: per stretch of 100 units (8.64 s); the last difference counts twice. Beside the reaction only the speed-ups from one capture to the next of more than 50 units (4.32 s) are added, and the sum is divided by 100, so it is mostly 0.</translation>
    </message>
    <message>
        <source>Total Point</source>
        <translation>Total Point</translation>
    </message>
    <message>
        <source>Одно число за всю игру: (захваты − промахи / 2) × «Закликаных» / 100, в целых числах с отбрасыванием дроби. Каждые два промаха отнимают один захват, а быстрая реакция сохраняет больше очков. Пример: 200 захватов, 20 промахов и реакция 94 дают (200 − 10) × 94 / 100 = 178. Число бывает и отрицательным; в историю аккаунта значение ниже 0 или выше 250 пишется как 0. Что значат очки, показывает «Расшифровка Total Point».</source>
        <translation>One number for the whole game: (captures − misses / 2) × “Captured” of the reaction / 100, in whole numbers with the fraction dropped. Every two misses take off one capture, and a quick reaction keeps more of the points. For example, 200 captures, 20 misses and a reaction of 94 give (200 − 10) × 94 / 100 = 178. The number can be negative; the account&apos;s history keeps a value below 0 or above 250 as 0. What the points mean is in the “Total Point scale”.</translation>
    </message>
    <message>
        <source>Единица времени</source>
        <translation>The time unit</translation>
    </message>
    <message>
        <source>Игра считает время в миллионных долях суток: одна единица — 86,4 мс.</source>
        <translation>The game counts time in millionths of a day: one unit is 86.4 ms.</translation>
    </message>
    <message>
        <source>Что значат цифры</source>
        <translation>What the figures mean</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KeptStatistics</name>
    <message>
        <source>Сохранённая игра: %1  %2</source>
        <translation>Kept game: %1  %2</translation>
    </message>
</context>
<context>
    <name>LatencyTest</name>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>поле Zinkat</source>
        <translation>Zinkat&apos;s field</translation>
    </message>
    <message>
        <source>простой виджет</source>
        <translation>bare widget</translation>
    </message>
    <message>
        <source>Тест задержки</source>
        <translation>Latency test</translation>
    </message>
    <message>
        <source>Zinkat сам нажимает мышь (XTest) на квадраты ниже и читает их пиксели с экрана, пока они не изменятся: слева цель, нарисованная так же, как в игре, справа простой виджет Qt. Пробы чередуются: 20 разминочных и 300 замеров каждого, около минуты. Не трогайте мышь, пока идёт замер.</source>
        <translation>Zinkat presses the mouse itself (XTest) on the squares below and reads their pixels from the screen until they change: on the left a target drawn as in the game, on the right a bare Qt widget. The trials alternate: 20 warm-up and 300 measured of each, about a minute. Leave the mouse alone while it runs.</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Последние результаты, p50 и p99: поле Zinkat / простой виджет</source>
        <translation>Last results, p50 and p99: Zinkat&apos;s field / bare widget</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>отношение</source>
        <translation>ratio</translation>
    </message>
    <message>
        <source>Этот замер требует X11 (XTest), а Zinkat работает здесь на «%1»: замерить нечего.</source>
        <translation>This measurement needs X11 (XTest), and Zinkat runs on “%1” here: there is nothing it could measure.</translation>
    </message>
    <message>
        <source>Этот замер требует X11, но X-дисплей %1 не открывается.</source>
        <translation>This measurement needs X11, and the X display %1 does not open.</translation>
    </message>
    <message>
        <source>Этот замер требует X11 с расширением XTest, а у этого X-сервера его нет.</source>
        <translation>This measurement needs X11 with the XTest extension, which this X server lacks.</translation>
    </message>
    <message>
        <source>Разминка: проба %1 из %2</source>
        <translation>Warm-up: trial %1 of %2</translation>
    </message>
    <message>
        <source>Проба %1 из %2</source>
        <translation>Trial %1 of %2</translation>
    </message>
    <message>
        <source>Замер закончен.</source>
        <translation>The run is done.</translation>
    </message>
    <message>
        <source>Результат не сохранён: %1</source>
        <translation>The result was not kept: %1</translation>
    </message>
    <message>
        <source>Замер отменён; указатель мыши на прежнем месте.</source>
        <translation>The run was cancelled; the mouse pointer is back where it was.</translation>
    </message>
    <message>
        <source>макс.</source>
        <translation>max</translation>
    </message>
    <message>
        <source>дисплей обновляется каждые %1 мс</source>
        <translation>the display refreshes every %1 ms</translation>
    </message>
    <message>
        <source>период обновления дисплея неизвестен</source>
        <translation>the display&apos;s refresh period is not known</translation>
    </message>
    <message>
        <source>пока ни одного</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>Щелчок меняет поле Zinkat через %1 мс после того, как дошёл до X-сервера; простому виджету нужно %2 мс</source>
        <translation>A click changes Zinkat&apos;s field %1 ms after it reaches the X server; a bare widget takes %2 ms</translation>
    </message>
    <message>
        <source>ваш дисплей покажет это при ближайшем обновлении, каждые %1 мс.</source>
        <translation>your display shows it within its next refresh, every %1 ms.</translation>
    </message>
    <message>
        <source>когда это покажет дисплей, зависит от его обновления, период которого здесь неизвестен.</source>
        <translation>when your display shows it depends on its refresh, whose period is not known here.</translation>
    </message>
    <message>
        <source>Сюда не входят мышь, опрос USB и собственная задержка дисплея: время идёт от нажатия, посланного X-серверу, до изменения пикселей в его кадре.</source>
        <translation>Not included: the mouse, USB polling and the display&apos;s own delay; the time runs from the press sent to the X server to the change of the pixels in its framebuffer.</translation>
    </message>
    <message>
        <source>Замер остановлен: окно теста не на этом экране.</source>
        <translation>The run stopped: the test window is not on this screen.</translation>
    </message>
    <message>
        <source>Замер остановлен: окно теста выходит за край экрана. Передвиньте его так, чтобы оба квадрата были видны, и начните снова.</source>
        <translation>The run stopped: the test window reaches past the edge of the screen. Move it so that both squares show, and start again.</translation>
    </message>
    <message>
        <source>Замер остановлен: окно теста закрыто другим окном, и ничего не нажато. Уберите его и начните снова.</source>
        <translation>The run stopped: another window lies over the test window, and nothing was pressed. Move it away and start again.</translation>
    </message>
    <message>
        <source>Замер остановлен: квадрат не перерисовался за 1 с после прошлого нажатия.</source>
        <translation>The run stopped: a square was not drawn again within 1 s of its last press.</translation>
    </message>
    <message>
        <source>Замер остановлен: квадрат не изменился на экране за 1 с после нажатия. Окно скрыто, или экран читается не таким, каким показан.</source>
        <translation>The run stopped: a square did not change on the screen within 1 s of the press. The window is hidden, or the screen is not read as it is shown.</translation>
    </message>
    <message>
        <source>Замеров каждого: %1; пиксели читались каждые %2 мс; %3.</source>
        <translation>Trials of each: %1; pixels read every %2 ms; %3.</translation>
    </message>
    <message>
        <source>%1   p50 %2 / %3 мс   p99 %4 / %5 мс   замеров: %6</source>
        <translation>%1   p50 %2 / %3 ms   p99 %4 / %5 ms   trials: %6</translation>
    </message>
    <message>
        <source>Тест задержки. Замеров каждого: %1; пиксели читались каждые %2 мс; %3.</source>
        <translation>Latency test. Trials of each: %1; pixels read every %2 ms; %3.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>степень прозрачности</source>
        <translation>transparency level</translation>
    </message>
    <message>
        <source>Степень прозрачности окна: левее — прозрачнее, правее — плотнее</source>
        <translation>The window&apos;s transparency: to the left more transparent, to the right more solid</translation>
    </message>
    <message>
        <source>Игры не сохраняются: нет аккаунта. Ctrl+A: [ add ], затем [ select ]</source>
        <translation>Games are not kept: no account. Ctrl+A: [ add ], then [ select ]</translation>
    </message>
    <message>
        <source>Игра не сохранена: нет аккаунта.</source>
        <translation>The game was not kept: no account.</translation>
    </message>
    <message>
        <source>волна %1/%2 %3:%4</source>
        <translation>wave %1/%2 %3:%4</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>менеджер</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>степень прозр.</source>
        <translation>Transparency level</translation>
    </message>
    <message>
        <source>прозрачность</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>показать заголовок</source>
        <translation>Show title bar</translation>
    </message>
    <message>
        <source>показать меню</source>
        <translation>Show menu</translation>
    </message>
    <message>
        <source>Звуки</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>фоновая</source>
        <translation>Background music</translation>
    </message>
    <message>
        <source>закликанных</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>промахов</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>награды</source>
        <translation>Rewards</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>окно статистики</source>
        <translation>Statistics window</translation>
    </message>
    <message>
        <source>браузер анализа</source>
        <translation>Analysis browser</translation>
    </message>
    <message>
        <source>автозагрузка при старте</source>
        <translation>Load at start</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>о нас</source>
        <translation>About us</translation>
    </message>
    <message>
        <source>лог изменений</source>
        <translation>Change log</translation>
    </message>
    <message>
        <source>Тест задержки...</source>
        <translation>Latency test...</translation>
    </message>
    <message>
        <source>Цель на день</source>
        <translation>Daily goal</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>повтор последней игры</source>
        <translation>replay of the last game</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>громкость: %1</source>
        <translation>Volume: %1</translation>
    </message>
    <message>
        <source>Игра прервана</source>
        <translation>Game abandoned</translation>
    </message>
    <message>
        <source>Прервать идущую игру и начать новую?
Прерванная игра не сохранится.</source>
        <translation>Abandon the running game and start a new one?
The abandoned game will not be kept.</translation>
    </message>
    <message>
        <source>Отсчёт перед игрой</source>
        <translation>Countdown before a game</translation>
    </message>
    <message>
        <source>что значат цифры</source>
        <translation>what the figures mean</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message numerus="yes">
        <source>%n дней подряд</source>
        <translation>
            <numerusform>%n day in a row</numerusform>
            <numerusform>%n days in a row</numerusform>
        </translation>
    </message>
    <message>
        <source>Total Point</source>
        <translation>Total Point</translation>
    </message>
    <message>
        <source>точность</source>
        <translation>accuracy</translation>
    </message>
    <message>
        <source>захвачено</source>
        <translation>captured</translation>
    </message>
    <message>
        <source>реакция (медиана)</source>
        <translation>reaction (median)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Новый рекорд, %1: %2 (был %3, %4)</source>
        <translation>New best %1: %2 (was %3, %4)</translation>
    </message>
    <message>
        <source>%1: %2, рядом с рекордом %3 (%4)</source>
        <translation>%1: %2, near the best %3 (%4)</translation>
    </message>
    <message>
        <source>%1 / %2 сегодня</source>
        <translation>%1 / %2 today</translation>
    </message>
    <message numerus="yes">
        <source>%n игр</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дней</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Рекордов нет: ни один счёт не загружен, или история счёта не прошла проверку (изменена вручную или повреждена). Рекорды считаются только по сохранённым играм.</source>
        <translation>No records: no account is loaded, or the account&apos;s history failed its check (edited by hand or damaged). Records count kept games only.</translation>
    </message>
    <message>
        <source>Рекорд</source>
        <translation>Best of</translation>
    </message>
    <message>
        <source>Лучшее</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Лучшая игра каждого из последних 30 дней</source>
        <translation>The best game of each of the last 30 days</translation>
    </message>
    <message>
        <source>№ %1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Серия: %1</source>
        <translation>Streak: %1</translation>
    </message>
    <message>
        <source>Серии нет: сыграйте сегодня, чтобы её начать</source>
        <translation>No streak: play today to start one</translation>
    </message>
    <message>
        <source>Самая длинная серия: %1, %2</source>
        <translation>Longest streak: %1, %2</translation>
    </message>
    <message>
        <source>Самая длинная серия: %1, %2 – %3</source>
        <translation>Longest streak: %1, %2 – %3</translation>
    </message>
    <message>
        <source>Сегодня: %1</source>
        <translation>Today: %1</translation>
    </message>
    <message>
        <source>Цель на день не задана (меню «Игра» → «Цель на день»)</source>
        <translation>No daily goal set (menu &quot;Game&quot; → &quot;Daily goal&quot;)</translation>
    </message>
    <message>
        <source>Цель на день: %1. Выполнена: %2 (зелёные столбцы)</source>
        <translation>Daily goal: %1. Met on: %2 (green bars)</translation>
    </message>
    <message>
        <source>лучшая волна</source>
        <translation>wave</translation>
    </message>
    <message>
        <source>%1 % в волне %2</source>
        <translation>%1 % in wave %2</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 пкс, %2 мс</source>
        <translation>%1 px, %2 ms</translation>
    </message>
    <message>
        <source>точность</source>
        <translation>accuracy</translation>
    </message>
    <message>
        <source>захвачено</source>
        <translation>captured</translation>
    </message>
    <message>
        <source>реакция</source>
        <translation>reaction</translation>
    </message>
    <message>
        <source>абсолютная реакция</source>
        <translation>absolute reaction</translation>
    </message>
    <message>
        <source>Total Point</source>
        <translation>Total Point</translation>
    </message>
    <message>
        <source>динамика действий</source>
        <translation>action dynamic</translation>
    </message>
    <message>
        <source>динамика захвата</source>
        <translation>capture dynamic</translation>
    </message>
    <message>
        <source>динамика реакции</source>
        <translation>reaction dynamic</translation>
    </message>
    <message>
        <source>гистограмма действий</source>
        <translation>action histogram</translation>
    </message>
    <message>
        <source>Повтор</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Отметка нажатия, мс:</source>
        <translation>Press mark, ms:</translation>
    </message>
    <message>
        <source>Пробел — играть и пауза
[ ] — скорость
← → — 1 с, с Shift 5 с
, . — предыдущее и следующее нажатие
Home End — начало и конец
Щелчок по полосе — туда</source>
        <translation>Space — play and pause
[ ] — speed
← → — 1 s, with Shift 5 s
, . — previous and next press
Home End — start and end
Click the strip — go there</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Захваты</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>Промахи</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Точность, %</source>
        <translation>Accuracy, %</translation>
    </message>
    <message>
        <source>Захвачено, %</source>
        <translation>Captured, %</translation>
    </message>
    <message>
        <source>Медиана реакции, мс</source>
        <translation>Median reaction, ms</translation>
    </message>
    <message>
        <source>Действий за секунду</source>
        <translation>Actions per second</translation>
    </message>
    <message>
        <source>Волна %1</source>
        <translation>Wave %1</translation>
    </message>
    <message>
        <source>События этой игры дают не те цифры, что её запись в истории: %1.</source>
        <translation>This game&apos;s events give other figures than its line in the history: %1.</translation>
    </message>
    <message>
        <source>−5 с</source>
        <translation>−5 s</translation>
    </message>
    <message>
        <source>−1 с</source>
        <translation>−1 s</translation>
    </message>
    <message>
        <source>+1 с</source>
        <translation>+1 s</translation>
    </message>
    <message>
        <source>+5 с</source>
        <translation>+5 s</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Total Point</source>
        <translation>Total Point</translation>
    </message>
    <message>
        <source>Сеанс</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>медиана Total Point</source>
        <translation>median Total Point</translation>
    </message>
    <message>
        <source>медиана реакции, мс</source>
        <translation>median reaction, ms</translation>
    </message>
    <message>
        <source>Последний сеанс: первая и последняя игра</source>
        <translation>Last session: its first and last game</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Игр</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Реакция, мс</source>
        <translation>Reaction, ms</translation>
    </message>
    <message>
        <source>Первая</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Последняя</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Окончена в</source>
        <translation>Ended at</translation>
    </message>
    <message>
        <source>Медиана реакции, мс</source>
        <translation>Median reaction, ms</translation>
    </message>
    <message>
        <source>Захваты</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>Промахи</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Пока нет игр с подробностями</source>
        <translation>No games with details yet</translation>
    </message>
    <message>
        <source>Один сеанс: для тренда нужны два</source>
        <translation>One session: a trend needs two</translation>
    </message>
    <message>
        <source>Тренд за сеанс:  Total Point</source>
        <translation>Trend per session:  Total Point</translation>
    </message>
    <message>
        <source>реакция</source>
        <translation>reaction</translation>
    </message>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Точность, %</source>
        <translation>Accuracy, %</translation>
    </message>
    <message>
        <source>Захвачено, %</source>
        <translation>Captured, %</translation>
    </message>
    <message>
        <source>Реакция, %</source>
        <translation>Reaction, %</translation>
    </message>
    <message>
        <source>Абсолютная реакция, %</source>
        <translation>Reaction absolute, %</translation>
    </message>
    <message>
        <source>Динамика действий</source>
        <translation>Action dynamic</translation>
    </message>
    <message>
        <source>Динамика захватов</source>
        <translation>Capture dynamic</translation>
    </message>
    <message>
        <source>Динамика реакции</source>
        <translation>Reaction dynamic</translation>
    </message>
    <message>
        <source>Слотов с 1 действием</source>
        <translation>Slots with 1 action</translation>
    </message>
    <message>
        <source>Слотов с %1 действиями</source>
        <translation>Slots with %1 actions</translation>
    </message>
    <message>
        <source>Слотов с 9+ действиями</source>
        <translation>Slots with 9+ actions</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Время кликов:</source>
        <translation>Click times:</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>динамика</source>
        <translation>trend</translation>
    </message>
    <message>
        <source>Задержка</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>0-109      = оч.плохо
110-134  = плохо
135-154  = нормально
155-169  = лучше
170-189  = хорошо   
190-220  = отлично!</source>
        <translation>0-109      = very poor
110-134  = poor
135-154  = average
155-169  = above average
170-189  = good
190-220  = excellent!</translation>
    </message>
    <message>
        <source>*ActionPerSecond - количество действий (кликов) мышкой в секунду</source>
        <translation>*Actions/second - the number of mouse actions (clicks) per second</translation>
    </message>
    <message>
        <source>*Dynamic of ActionPerSecond - изменения (динамика) ActionPerSecond </source>
        <translation>*Change in actions per second - how actions per second change (their trend)</translation>
    </message>
    <message>
        <source>*APS Per AllTime - Это время(кол-во секунд), в которое было произведено 
то или иное количество действий (кликов) мышкой за секунду
к примеру: за всю игру ровно 15 сек ваш ActionPerSecond был равен 2</source>
        <translation>*APS over the whole game - the time (in seconds) during which you made
a given number of mouse actions (clicks) per second
for example: for exactly 15 s of the game your actions per second were 2</translation>
    </message>
    <message>
        <source>*CapturedPer(10)Second - колво удачных кликов (захватов) 
за 10 ед. времени (величина относительная и не = реальным секундам)</source>
        <translation>*Captures per 10 time units - the number of successful clicks (captures)
in 10 units of time (a relative measure, not real seconds)</translation>
    </message>
    <message>
        <source>*Dynamic of CapturedPer(10)Second - изменения (динамика) 
CapturedPer(10)Second</source>
        <translation>*Change in captures per 10 time units - how captures
per 10 time units change (their trend)</translation>
    </message>
    <message>
        <source>*ReactionPer(10)Second - скорость, реакция, чем выше, тем лучше.
максимум на графике = 50  (50 на графике = 100% в статистике)
скорость за 10 ед. времени (величина относительная и не = реальным 
секундам)</source>
        <translation>*Reaction per 10 time units - speed of reaction: the higher, the better.
the chart&apos;s maximum is 50  (50 on the chart = 100% in the statistics)
speed over 10 units of time (a relative measure, not real seconds)</translation>
    </message>
    <message>
        <source>*Dynamic of ReactionPer(10)Second - изменения (динамика) 
ReactionPer(10)Second</source>
        <translation>*Change in reaction per 10 time units - how reaction
per 10 time units changes (its trend)</translation>
    </message>
    <message>
        <source>Statistica</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Точность кликов</source>
        <translation>Click accuracy</translation>
    </message>
    <message>
        <source>По целям</source>
        <translation>On target</translation>
    </message>
    <message>
        <source>В пустоту</source>
        <translation>Off target</translation>
    </message>
    <message>
        <source>Захваты целей</source>
        <translation>Target captures</translation>
    </message>
    <message>
        <source>Закликал</source>
        <translation>Captured</translation>
    </message>
    <message>
        <source>Пропустил</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>Реакция</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Закликаных</source>
        <translation>Captured</translation>
    </message>
    <message>
        <source>Абсолютная</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Расшифровка Total Point</source>
        <translation>Total Point scale</translation>
    </message>
    <message>
        <source>TOTAL POINT :</source>
        <translation>TOTAL POINT:</translation>
    </message>
    <message>
        <source>action/sec</source>
        <translation>Actions/s</translation>
    </message>
    <message>
        <source>ActionPerSecond</source>
        <translation>Actions/second</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Dynamic of ActionPerSecond</source>
        <translation>Change in actions per second</translation>
    </message>
    <message>
        <source>APS Per AllTime</source>
        <translation>APS over the whole game</translation>
    </message>
    <message>
        <source>Time(second)</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Capturing</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>CapturedPer(10)Second</source>
        <translation>Captures per 10 time units</translation>
    </message>
    <message>
        <source>Dynamic of CapturedPer(10)Second</source>
        <translation>Change in captures per 10 time units</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>ReactionPer(10)Second</source>
        <translation>Reaction per 10 time units</translation>
    </message>
    <message>
        <source>Dynamic of ReactionPer(10)Second</source>
        <translation>Change in reaction per 10 time units</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Повтор</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Волна</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Появления</source>
        <translation>Appearances</translation>
    </message>
    <message>
        <source>Захваты</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>Промахи</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Захвачено, %</source>
        <translation>Captured, %</translation>
    </message>
    <message>
        <source>Медиана, мс</source>
        <translation>Median, ms</translation>
    </message>
    <message>
        <source>Медиана реакции на захваты волны</source>
        <translation>The median reaction of the wave&apos;s captures</translation>
    </message>
    <message>
        <source>Волны</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>медиана реакции, мс</source>
        <translation>median reaction, ms</translation>
    </message>
    <message>
        <source>захвачено, %</source>
        <translation>captured, %</translation>
    </message>
    <message>
        <source>Разброс реакций</source>
        <translation>Spread of reactions</translation>
    </message>
    <message>
        <source>Реакция, мс</source>
        <translation>Reaction, ms</translation>
    </message>
    <message>
        <source>захваты</source>
        <translation>captures</translation>
    </message>
    <message>
        <source>В этой игре нет захватов</source>
        <translation>No captures in this game</translation>
    </message>
    <message>
        <source>10% %1 мс</source>
        <translation>10% %1 ms</translation>
    </message>
    <message>
        <source>медиана %1 мс</source>
        <translation>median %1 ms</translation>
    </message>
    <message>
        <source>90% %1 мс</source>
        <translation>90% %1 ms</translation>
    </message>
    <message>
        <source>медленнейшая %1 мс</source>
        <translation>slowest %1 ms</translation>
    </message>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>быстрейшая</source>
        <translation>fastest</translation>
    </message>
    <message>
        <source>медиана</source>
        <translation>median</translation>
    </message>
    <message>
        <source>медленнейшая</source>
        <translation>slowest</translation>
    </message>
    <message>
        <source>Поле %1 × %2 пкс:  захватов %3,  промахов %4</source>
        <translation>Field %1 × %2 px:  %3 captures,  %4 misses</translation>
    </message>
    <message>
        <source>быстро %1 мс</source>
        <translation>fast %1 ms</translation>
    </message>
    <message>
        <source>быстро</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>%1 мс медленно</source>
        <translation>%1 ms slow</translation>
    </message>
    <message>
        <source>медленно</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>промах</source>
        <translation>miss</translation>
    </message>
    <message>
        <source>промахи и медленные захваты в клетке</source>
        <translation>misses and slow captures in a cell</translation>
    </message>
    <message>
        <source>Реакции</source>
        <translation>Reactions</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Подробности этой игры не сохранены: она сыграна до того, как стали сохраняться её клики.</source>
        <translation>This game&apos;s details are not kept: it was played before its clicks were kept.</translation>
    </message>
</context>
</TS>
