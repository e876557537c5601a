<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>Игра не сохранена: нет аккаунта. Ctrl+A: [ add ], затем [ select ]</source>
        <translation>The game was not kept: no account. Ctrl+A: [ add ], then [ select ]</translation>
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
        <translation>manager</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>степень прозр.</source>
        <translation>transparency level</translation>
    </message>
    <message>
        <source>прозрачность</source>
        <translation>transparency</translation>
    </message>
    <message>
        <source>показать заголовок</source>
        <translation>show title bar</translation>
    </message>
    <message>
        <source>показать меню</source>
        <translation>show menu</translation>
    </message>
    <message>
        <source>Звуки</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>фоновая</source>
        <translation>background</translation>
    </message>
    <message>
        <source>закликанных</source>
        <translation>captured</translation>
    </message>
    <message>
        <source>промахов</source>
        <translation>misses</translation>
    </message>
    <message>
        <source>награды</source>
        <translation>rewards</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>окно статистики</source>
        <translation>statistics window</translation>
    </message>
    <message>
        <source>браузер анализа</source>
        <translation>analysis browser</translation>
    </message>
    <message>
        <source>автозагрузка при старте</source>
        <translation>load at start</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>о нас</source>
        <translation>about us</translation>
    </message>
    <message>
        <source>лог изменений</source>
        <translation>change log</translation>
    </message>
</context>
</TS>
