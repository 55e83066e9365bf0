<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Alignment</name>
    <message>
        <source>Диапазон должен быть C, Ku, Ka или частотой в ГГц.</source>
        <translation>The band must be C, Ku, Ka or a frequency in GHz.</translation>
    </message>
    <message>
        <source>Допустимые потери должны быть числом от %1 до %2 дБ.</source>
        <translation>The acceptable loss must be a number from %1 to %2 dB.</translation>
    </message>
    <message>
        <source>Градусы на оборот должны быть числом не меньше 0 (0 или пусто: не известно).</source>
        <translation>Degrees per turn must be a number of 0 or more (0 or empty: not known).</translation>
    </message>
    <message>
        <source>%1° в.д.</source>
        <translation>%1°E</translation>
    </message>
    <message>
        <source>%1° з.д.</source>
        <translation>%1°W</translation>
    </message>
    <message>
        <source>%1 об.</source>
        <translation>%1 turns</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Дайте оба конца дуги или ни одного.</source>
        <translation>Give both ends of the arc, or neither.</translation>
    </message>
    <message>
        <source>Зеркало %1 м, %2 ГГц: ширина луча %3°. Допустимые потери %4 дБ: ошибка наведения до %5°.</source>
        <translation>Dish %1 m, %2 GHz: beamwidth %3°. Acceptable loss %4 dB: pointing error up to %5°.</translation>
    </message>
    <message>
        <source>Дуга не видна над горизонтом.</source>
        <translation>The arc in use is not above the horizon.</translation>
    </message>
    <message>
        <source>По этим отклонениям ось не находится: проверьте значения и их знаки.</source>
        <translation>No axis fits these deviations: check their values and signs.</translation>
    </message>
    <message>
        <source>Готово: дуга в пределах допуска (худшие потери %1 дБ при допустимых %2 дБ). Больше ничего крутить не нужно.</source>
        <translation>Done: the arc is within the tolerance (worst loss %1 dB, %2 dB acceptable). Nothing more to turn.</translation>
    </message>
    <message>
        <source>Худшее отклонение %1° (потери %2 дБ при допустимых %3 дБ).</source>
        <translation>Worst deviation %1° (loss %2 dB, %3 dB acceptable).</translation>
    </message>
    <message>
        <source>Ни одна поправка этих регулировок дугу не улучшит.</source>
        <translation>No correction of these adjustments makes the arc better.</translation>
    </message>
    <message>
        <source>Сделайте по порядку:</source>
        <translation>In this order:</translation>
    </message>
    <message>
        <source>Спутники стоят близко: подгонка надёжна только для дуги между ними (0,1° ошибки измерения сдвигает найденную ошибку на %1°).</source>
        <translation>The satellites are close together: the fit is reliable only for the arc between them (0.1° of measuring error moves a fitted error by %1°).</translation>
    </message>
    <message>
        <source>Чтобы выставить всю дугу, измерьте отклонения по спутникам %1, %2 и %3.</source>
        <translation>To set the whole arc, measure the deviations at %1, %2 and %3.</translation>
    </message>
    <message>
        <source>Эти спутники не различают ошибки в сочетании угол места оси ×%1, азимут оси ×%2, наклонение ×%3: совет его не трогает.</source>
        <translation>These satellites cannot tell apart the combination axis elevation ×%1, axis azimuth ×%2, declination ×%3: the advice leaves it alone.</translation>
    </message>
    <message>
        <source>Худшее отклонение выросло: последняя поправка (%1), вероятно, сделана не в ту сторону. Отмените её: %2.</source>
        <translation>The worst deviation grew: the last correction (%1) probably went the wrong way. Undo it: %2.</translation>
    </message>
    <message>
        <source>Худшее отклонение выросло после последней поправки.</source>
        <translation>The worst deviation grew after the last correction.</translation>
    </message>
    <message>
        <source>Даже безупречная установка не укладывает эту дугу в допуск: сузьте дугу или допустите большие потери.</source>
        <translation>Even a perfect mount misses this arc by more than the tolerance: narrow the arc or accept a larger loss.</translation>
    </message>
    <message>
        <source>Круг</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Время (UTC)</source>
        <translation>Time (UTC)</translation>
    </message>
    <message>
        <source>Отклонения, °</source>
        <translation>Deviations, °</translation>
    </message>
    <message>
        <source>Ошибки: угол места / азимут / наклонение, °</source>
        <translation>Errors: elevation / azimuth / declination, °</translation>
    </message>
    <message>
        <source>Худшее отклонение, °</source>
        <translation>Worst deviation, °</translation>
    </message>
    <message>
        <source>Худшие потери, дБ</source>
        <translation>Worst loss, dB</translation>
    </message>
    <message>
        <source>Действия</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Худшие потери по кругам, дБ</source>
        <translation>Worst loss per round, dB</translation>
    </message>
    <message>
        <source>поднимите ось</source>
        <translation>raise the axis</translation>
    </message>
    <message>
        <source>опустите ось</source>
        <translation>lower the axis</translation>
    </message>
    <message>
        <source>наклоните зеркало к оси</source>
        <translation>tilt the dish toward the axis</translation>
    </message>
    <message>
        <source>наклоните зеркало от оси</source>
        <translation>tilt the dish away from the axis</translation>
    </message>
    <message>
        <source>выставьте мачту по отвесу: верх мачты на восток</source>
        <translation>plumb the mast: its top east</translation>
    </message>
    <message>
        <source>выставьте мачту по отвесу: верх мачты на запад</source>
        <translation>plumb the mast: its top west</translation>
    </message>
    <message>
        <source>отвес мачты</source>
        <translation>mast plumb</translation>
    </message>
    <message>
        <source>угол места оси</source>
        <translation>axis elevation</translation>
    </message>
    <message>
        <source>азимут оси</source>
        <translation>axis azimuth</translation>
    </message>
    <message>
        <source>наклонение</source>
        <translation>declination</translation>
    </message>
    <message>
        <source>Поднимите ось на %1°</source>
        <translation>Raise the axis by %1°</translation>
    </message>
    <message>
        <source>Опустите ось на %1°</source>
        <translation>Lower the axis by %1°</translation>
    </message>
    <message>
        <source>Наклоните зеркало к оси на %1°</source>
        <translation>Tilt the dish toward the axis by %1°</translation>
    </message>
    <message>
        <source>Наклоните зеркало от оси на %1°</source>
        <translation>Tilt the dish away from the axis by %1°</translation>
    </message>
    <message>
        <source>Выставьте мачту по отвесу: верх мачты на восток на %1°</source>
        <translation>Plumb the mast: move its top east by %1°</translation>
    </message>
    <message>
        <source>Выставьте мачту по отвесу: верх мачты на запад на %1°</source>
        <translation>Plumb the mast: move its top west by %1°</translation>
    </message>
    <message>
        <source>Не то число значений.</source>
        <translation>The wrong number of values.</translation>
    </message>
    <message>
        <source>Спутники не дают оси подвеса: сначала выберите три спутника на разных долготах.</source>
        <translation>The satellites give no mount axis: first choose three satellites at different longitudes.</translation>
    </message>
    <message>
        <source>Измерено снова</source>
        <translation>Measured again</translation>
    </message>
    <message>
        <source>Измерьте отклонения на трёх реперных спутниках и уровнем наклон мачты, затем нажмите «Измерено снова».</source>
        <translation>Measure the deviations at the three reference satellites and the mast&apos;s tilt with a level, then press “Measured again”.</translation>
    </message>
    <message>
        <source>Юстировка</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>поверните крепление на мачте: верхний конец оси на восток</source>
        <translation>turn the mount east (the axis&apos;s upper end)</translation>
    </message>
    <message>
        <source>поверните крепление на мачте: верхний конец оси на запад</source>
        <translation>turn the mount west (the axis&apos;s upper end)</translation>
    </message>
    <message>
        <source>Крепление поворачивают вокруг мачты: «на восток» и «на запад» - туда идёт верхний конец оси.</source>
        <translation>The mount turns about the mast: “east” and “west” are where the axis&apos;s upper end goes.</translation>
    </message>
    <message>
        <source>Поверните крепление на мачте на восток на %1°</source>
        <translation>Turn the mount east by %1°</translation>
    </message>
    <message>
        <source>Поверните крепление на мачте на запад на %1°</source>
        <translation>Turn the mount west by %1°</translation>
    </message>
    <message>
        <source>Круги 1-%1 не показаны.</source>
        <translation>Rounds 1-%1 not shown.</translation>
    </message>
    <message>
        <source>Ошибки установки не объясняют эти отклонения (остаётся %1°): проверьте значения, их знаки и спутники.</source>
        <translation>No installation errors explain these deviations (%1° is left): check their values, their signs and the satellites.</translation>
    </message>
    <message>
        <source>Диаметр зеркала должен быть числом метров от %1 до %2.</source>
        <translation>The dish diameter must be a number of metres from %1 to %2.</translation>
    </message>
    <message>
        <source>Частота должна быть от %1 до %2 ГГц.</source>
        <translation>The frequency must be from %1 to %2 GHz.</translation>
    </message>
    <message>
        <source>Концы дуги должны быть долготами от -180 до 180 градусов.</source>
        <translation>The ends of the arc must be longitudes from -180 to 180 degrees.</translation>
    </message>
    <message>
        <source>Восточный конец дуги должен лежать восточнее западного, меньше чем в 180° от него.</source>
        <translation>The east end of the arc must lie east of the west end, less than 180° from it.</translation>
    </message>
    <message>
        <source>Как измерить отклонение: наведите зеркало на реперный спутник поворотом вокруг оси и найдите максимум сигнала, наклоняя зеркало к оси или от неё. Отклонение - этот наклон в градусах.</source>
        <translation>How to measure a deviation: turn the dish about the axis to the reference satellite, then find the strongest signal by tilting the dish toward or away from the axis. The deviation is that tilt in degrees.</translation>
    </message>
</context>
<context>
    <name>AlignmentWindow</name>
    <message>
        <source>Юстировка</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Какой винт повернуть, куда и на сколько, по отклонениям на реперных спутниках (Ctrl+J)</source>
        <translation>Which bolt to turn, which way and how far, from the deviations at the reference satellites (Ctrl+J)</translation>
    </message>
    <message>
        <source>Новый круг из отклонений и наклона мачты окна «Поиск ошибок»</source>
        <translation>A new round from the deviations and the mast tilt of the “Find errors” window</translation>
    </message>
    <message>
        <source>Новая установка</source>
        <translation>New installation</translation>
    </message>
    <message>
        <source>Забыть все круги; настройки остаются</source>
        <translation>Forget every round; the settings stay</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Антенна, допуск и регулировки</source>
        <translation>Dish, tolerance and adjustments</translation>
    </message>
    <message>
        <source>Диаметр зеркала, м</source>
        <translation>Dish diameter, m</translation>
    </message>
    <message>
        <source>Диапазон: C, Ku, Ka или частота, ГГц</source>
        <translation>Band: C, Ku, Ka or a frequency, GHz</translation>
    </message>
    <message>
        <source>Допустимые потери, дБ</source>
        <translation>Acceptable loss, dB</translation>
    </message>
    <message>
        <source>Диапазон (C, Ku, Ka или ГГц)</source>
        <translation>Band (C, Ku, Ka or GHz)</translation>
    </message>
    <message>
        <source>Градусов на оборот винта угла места оси</source>
        <translation>Degrees per turn of the axis elevation bolt</translation>
    </message>
    <message>
        <source>Градусов на оборот винта азимута оси</source>
        <translation>Degrees per turn of the axis azimuth bolt</translation>
    </message>
    <message>
        <source>Градусов на оборот винта наклонения</source>
        <translation>Degrees per turn of the declination bolt</translation>
    </message>
    <message>
        <source>Градусов на оборот: угол места оси</source>
        <translation>Degrees per turn: axis elevation</translation>
    </message>
    <message>
        <source>азимут оси</source>
        <translation>axis azimuth</translation>
    </message>
    <message>
        <source>наклонение</source>
        <translation>declination</translation>
    </message>
    <message>
        <source>Западный конец дуги, долгота</source>
        <translation>West end of the arc, longitude</translation>
    </message>
    <message>
        <source>Восточный конец дуги, долгота</source>
        <translation>East end of the arc, longitude</translation>
    </message>
    <message>
        <source>Наклон мачты по уровню, градусы</source>
        <translation>Mast tilt read with a level, degrees</translation>
    </message>
    <message>
        <source>Дуга: западный конец, долгота</source>
        <translation>Arc: west end, longitude</translation>
    </message>
    <message>
        <source>восточный конец</source>
        <translation>east end</translation>
    </message>
    <message>
        <source>Наклон мачты по уровню, °</source>
        <translation>Mast tilt by a level, °</translation>
    </message>
    <message>
        <source>Пусто: обороты не известны, дуга между реперными спутниками. Наклон мачты тот же, что в окне «Поиск ошибок».</source>
        <translation>Empty: turns not known, the arc between the reference satellites. The mast tilt is that of the “Find errors” window.</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>допуск %1 дБ</source>
        <translation>tolerance %1 dB</translation>
    </message>
    <message>
        <source>Ошибки круга на графике</source>
        <translation>Round’s errors on the plot</translation>
    </message>
    <message>
        <source>Окно «Поиск ошибок» моделирует ошибки, найденные в выбранном круге</source>
        <translation>The “Find errors” window simulates the errors fitted in the selected round</translation>
    </message>
</context>
<context>
    <name>FieldSheet</name>
    <message>
        <source>%1 ю.ш. (%2)</source>
        <translation>%1 S (%2)</translation>
    </message>
    <message>
        <source>%1 с.ш. (%2)</source>
        <translation>%1 N (%2)</translation>
    </message>
    <message>
        <source>%1 з.д. (%2)</source>
        <translation>%1 W (%2)</translation>
    </message>
    <message>
        <source>%1 в.д. (%2)</source>
        <translation>%1 E (%2)</translation>
    </message>
    <message>
        <source>%1° В</source>
        <translation>%1° E</translation>
    </message>
    <message>
        <source>%1° З</source>
        <translation>%1° W</translation>
    </message>
    <message>
        <source>Дата: %1. Магнитное склонение недоступно: модель %2 не прочитана.</source>
        <translation>Date: %1. Magnetic declination not available: the %2 model could not be read.</translation>
    </message>
    <message>
        <source>Дата: %1. Магнитное склонение (%2): %3 (%4)</source>
        <translation>Date: %1. Magnetic declination (%2): %3 (%4)</translation>
    </message>
    <message>
        <source>Подвес</source>
        <translation>Mount</translation>
    </message>
    <message>
        <source>Этот подвес</source>
        <translation>This mount</translation>
    </message>
    <message>
        <source>Классический полярный</source>
        <translation>Classic polar mount</translation>
    </message>
    <message>
        <source>Угол конуса</source>
        <translation>Cone angle</translation>
    </message>
    <message>
        <source>Склонение (наклон антенны к оси)</source>
        <translation>Declination (dish tilt to the axis)</translation>
    </message>
    <message>
        <source>Угол оси с землей (угломер на оси)</source>
        <translation>Axis elevation (inclinometer on the axis)</translation>
    </message>
    <message>
        <source>Угол оси с полярной осью</source>
        <translation>Angle to the polar axis</translation>
    </message>
    <message>
        <source>Левый</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Центральный</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Правый</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Спутник</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Поворот подвеса от меридиана</source>
        <translation>Mount rotation from the meridian</translation>
    </message>
    <message>
        <source>Высота над горизонтом</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Азимут истинный (от севера)</source>
        <translation>True azimuth (from north)</translation>
    </message>
    <message>
        <source>Азимут по компасу</source>
        <translation>Compass (magnetic) azimuth</translation>
    </message>
    <message>
        <source>Поворот конвертора, неподвижная антенна</source>
        <translation>LNB skew, fixed dish</translation>
    </message>
    <message>
        <source>Поворот конвертора на этом подвесе</source>
        <translation>LNB skew on this mount</translation>
    </message>
    <message>
        <source>Поворот мотора USALS</source>
        <translation>USALS motor rotation</translation>
    </message>
    <message>
        <source>USALS минус этот подвес</source>
        <translation>USALS minus this mount</translation>
    </message>
    <message>
        <source>Долгота</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Спутники не дают оси подвеса (два из них на одной долготе): углы подвеса не определены.</source>
        <translation>The satellites give no mount axis (two of them at one longitude): the mount angles are undetermined.</translation>
    </message>
    <message>
        <source>Левый спутник за горизонтом: его не принять.</source>
        <translation>The left satellite is below the horizon: it cannot be received.</translation>
    </message>
    <message>
        <source>Центральный спутник за горизонтом: его не принять.</source>
        <translation>The centre satellite is below the horizon: it cannot be received.</translation>
    </message>
    <message>
        <source>Правый спутник за горизонтом: его не принять.</source>
        <translation>The right satellite is below the horizon: it cannot be received.</translation>
    </message>
    <message>
        <source>Модель WMM2025 действует с 2025 по 2029 год и для этой даты устарела: склонение продолжено за ее срок.</source>
        <translation>The WMM2025 model is valid from 2025 to 2029 and out of date for this date: the declination is extrapolated.</translation>
    </message>
    <message>
        <source>%1 В</source>
        <translation>%1 E</translation>
    </message>
    <message>
        <source>%1 З</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Лист установщика</source>
        <translation>Field sheet</translation>
    </message>
    <message>
        <source>Место: %1, %2</source>
        <translation>Site: %1, %2</translation>
    </message>
    <message>
        <source>Повороты и азимуты: В - к востоку, З - к западу. Поворот конвертора &quot;+&quot; - по часовой стрелке, если смотреть из-за антенны на спутник.</source>
        <translation>Rotations: E east, W west of the meridian. LNB skew &quot;+&quot; is clockwise, looking from behind the dish towards the satellite.</translation>
    </message>
</context>
<context>
    <name>FieldSheetWindow</name>
    <message>
        <source>Лист установщика</source>
        <translation>Field sheet</translation>
    </message>
    <message>
        <source>Дата для магнитного поля:</source>
        <translation>Date of the magnetic field:</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Печать листа установщика</source>
        <translation>Print the field sheet</translation>
    </message>
    <message>
        <source>Лист не удалось напечатать.</source>
        <translation>The sheet could not be printed.</translation>
    </message>
    <message>
        <source>Сохранить лист установщика</source>
        <translation>Save the field sheet</translation>
    </message>
    <message>
        <source>лист-установщика.pdf</source>
        <translation>field-sheet.pdf</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Helvarin рассчитывает ось полярного подвеса, равноудаленную от трех геостационарных спутников, и все углы для его установки.

Клавиши:
Tab, Shift+Tab — к следующему и предыдущему полю
стрелки вверх и вниз в поле числа — шаг числа
Alt+У — меню «Установка» главного окна; в нем Ctrl+O, Ctrl+S и
Ctrl+Shift+S — открыть, сохранить и сохранить установку как
Ctrl+L — лист установщика
Ctrl+J — юстировка
Ctrl+P — печать листа установщика
Esc — закрыть окно (кроме главного)
Ctrl+Q — выйти из программы
F1 — эта справка

Параметры командной строки: helvarin --help</source>
        <translation>Helvarin computes the polar mount axis that makes equal angles with three geostationary satellites, and every angle needed to set the mount up.

Keys:
Tab, Shift+Tab — the next and the previous field
up and down arrows in a number field — step the number
Alt+S — the main window&apos;s “Setup” menu; there Ctrl+O, Ctrl+S and
Ctrl+Shift+S — open, save and save the setup as
Ctrl+L — the field sheet
Ctrl+J — alignment
Ctrl+P — print the field sheet
Esc — close the window (all but the main one)
Ctrl+Q — quit the program
F1 — this help

Command-line options: helvarin --help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Спутники</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Место установки</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Поделиться</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Ссылка на это состояние скопирована</source>
        <translation>The link to this state is copied</translation>
    </message>
    <message>
        <source>Ссылка на это состояние:</source>
        <translation>The link to this state:</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Больше</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Выбрать из каталога</source>
        <translation>Choose from the catalogue</translation>
    </message>
    <message>
        <source>нет в каталоге</source>
        <translation>not in the catalogue</translation>
    </message>
    <message>
        <source>Найти спутник по названию или долготе</source>
        <translation>Find a satellite by name or longitude</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Градусы и минуты</source>
        <translation>Degrees and minutes</translation>
    </message>
    <message>
        <source>Десятичные градусы</source>
        <translation>Decimal degrees</translation>
    </message>
    <message>
        <source>Широта (южная с минусом)</source>
        <translation>Latitude (south negative)</translation>
    </message>
    <message>
        <source>Долгота (западная с минусом)</source>
        <translation>Longitude (west negative)</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Берутся с точностью до минуты.</source>
        <translation>Taken to the nearest minute.</translation>
    </message>
    <message>
        <source>Моё местоположение</source>
        <translation>Use my location</translation>
    </message>
    <message>
        <source>Определяется местоположение…</source>
        <translation>Finding your location…</translation>
    </message>
    <message>
        <source>Место установки взято из местоположения устройства (точность %1 м).</source>
        <translation>The site is the device&apos;s location (accurate to %1 m).</translation>
    </message>
    <message>
        <source>Местоположение не определено: %1</source>
        <translation>The location is not known: %1</translation>
    </message>
    <message>
        <source>Этот браузер не сообщает местоположение.</source>
        <translation>This browser does not give a location.</translation>
    </message>
    <message>
        <source>доступ к местоположению запрещён</source>
        <translation>access to the location is denied</translation>
    </message>
    <message>
        <source>местоположение недоступно</source>
        <translation>the location is not available</translation>
    </message>
    <message>
        <source>время ожидания истекло</source>
        <translation>it took too long</translation>
    </message>
    <message>
        <source>Углы для каждого спутника</source>
        <translation>Angles for each satellite</translation>
    </message>
    <message>
        <source>Пока открыт поиск ошибок, спутники и место не меняются.</source>
        <translation>While the error search is open, the satellites and the site stay as they are.</translation>
    </message>
    <message>
        <source>Для поиска ошибок нужна ось подвеса: выберите три спутника на разных долготах.</source>
        <translation>The error search needs the mount&apos;s axis: choose three satellites at different longitudes.</translation>
    </message>
    <message>
        <source>Ошибки установки</source>
        <translation>Installation errors</translation>
    </message>
    <message>
        <source>Отклонения, измеренные на реперных спутниках</source>
        <translation>Deviations measured at the reference satellites</translation>
    </message>
    <message>
        <source>Значения можно вводить: ошибки - моделирование, отклонения - расчет ошибок по ним.</source>
        <translation>Values can be typed: errors simulate, deviations work the errors out.</translation>
    </message>
    <message>
        <source>Дуга геостационарной орбиты и след антенны</source>
        <translation>The geostationary arc and the dish&apos;s sweep</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Лист скопирован</source>
        <translation>The sheet is copied</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Из ссылки</source>
        <translation>From the link</translation>
    </message>
    <message>
        <source>Страница сохранена и работает без сети.</source>
        <translation>The page is saved and works without a network.</translation>
    </message>
    <message>
        <source>Helvarin не запустился: %1</source>
        <translation>Helvarin could not start: %1</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Ось подвеса: направление в земных координатах (для проверки)</source>
        <translation>Mount axis: Earth-centred direction (for checking)</translation>
    </message>
    <message>
        <source>Контраст</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>QR-код ссылки на это состояние</source>
        <translation>QR code of the link to this state</translation>
    </message>
    <message>
        <source>браузер не дает доступа к буферу обмена</source>
        <translation>the browser gives no access to the clipboard</translation>
    </message>
    <message>
        <source>Не удалось скопировать: %1</source>
        <translation>Could not copy: %1</translation>
    </message>
    <message>
        <source>Все спутники за горизонтом: по этим углам антенну не настроить.</source>
        <translation>Every satellite is below the horizon: these angles set up nothing.</translation>
    </message>
    <message>
        <source>черная линия - геостационарная дуга, черные точки - реперные спутники (их долгота)</source>
        <translation>black line - the geostationary arc, black dots - the reference satellites (their longitude)</translation>
    </message>
    <message>
        <source>цветная линия - куда смотрит антенна при повороте подвеса: зеленый, розовый, красный - по отклонению от дуги</source>
        <translation>coloured line - where the dish points as the mount turns: green, pink, red by its deviation from the arc</translation>
    </message>
    <message>
        <source>цветные точки с числами - поворот подвеса, градусы</source>
        <translation>coloured dots with numbers - the mount&apos;s rotation, degrees</translation>
    </message>
    <message>
        <source>серая сетка - через 10 градусов</source>
        <translation>grey grid - every 10 degrees</translation>
    </message>
    <message>
        <source>Только над горизонтом</source>
        <translation>Above the horizon only</translation>
    </message>
    <message>
        <source>северная</source>
        <translation>North</translation>
    </message>
    <message>
        <source>южная</source>
        <translation>South</translation>
    </message>
    <message>
        <source>восточная</source>
        <translation>East</translation>
    </message>
    <message>
        <source>западная</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Уменьшить градусы широты</source>
        <translation>Decrease latitude degrees</translation>
    </message>
    <message>
        <source>Увеличить градусы широты</source>
        <translation>Increase latitude degrees</translation>
    </message>
    <message>
        <source>Уменьшить минуты широты</source>
        <translation>Decrease latitude minutes</translation>
    </message>
    <message>
        <source>Увеличить минуты широты</source>
        <translation>Increase latitude minutes</translation>
    </message>
    <message>
        <source>Уменьшить градусы долготы места</source>
        <translation>Decrease site longitude degrees</translation>
    </message>
    <message>
        <source>Увеличить градусы долготы места</source>
        <translation>Increase site longitude degrees</translation>
    </message>
    <message>
        <source>Уменьшить минуты долготы места</source>
        <translation>Decrease site longitude minutes</translation>
    </message>
    <message>
        <source>Увеличить минуты долготы места</source>
        <translation>Increase site longitude minutes</translation>
    </message>
    <message>
        <source>Установки</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>Название установки</source>
        <translation>Setup name</translation>
    </message>
    <message>
        <source>Заметки</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Сохранить в браузере</source>
        <translation>Save in the browser</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Сохраненные установки</source>
        <translation>Saved setups</translation>
    </message>
    <message>
        <source>Места и спутники</source>
        <translation>Sites and satellites</translation>
    </message>
    <message>
        <source>Название места</source>
        <translation>Site name</translation>
    </message>
    <message>
        <source>Сохранить место</source>
        <translation>Save the site</translation>
    </message>
    <message>
        <source>Пока ничего не сохранено.</source>
        <translation>Nothing saved yet.</translation>
    </message>
    <message>
        <source>установка</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>Дайте установке название.</source>
        <translation>Give the setup a name.</translation>
    </message>
    <message>
        <source>Дайте месту название.</source>
        <translation>Give the site a name.</translation>
    </message>
    <message>
        <source>Установка &quot;%1&quot; сохранена в браузере.</source>
        <translation>The setup &quot;%1&quot; is saved in the browser.</translation>
    </message>
    <message>
        <source>Место &quot;%1&quot; сохранено в браузере.</source>
        <translation>The site &quot;%1&quot; is saved in the browser.</translation>
    </message>
    <message>
        <source>Не сохранено: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Открыта установка &quot;%1&quot;.</source>
        <translation>The setup &quot;%1&quot; is open.</translation>
    </message>
    <message>
        <source>Взяты место и спутники &quot;%1&quot;.</source>
        <translation>The site and satellites &quot;%1&quot; are taken.</translation>
    </message>
    <message>
        <source>Удалить &quot;%1&quot;</source>
        <translation>Remove &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Браузер не дает хранить установки (%1); экспорт и импорт работают.</source>
        <translation>The browser does not keep setups (%1); Export and Import work.</translation>
    </message>
    <message>
        <source>Юстировка</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Отклонения, измеренные на реперных спутниках, °</source>
        <translation>Deviations measured at the reference satellites, °</translation>
    </message>
    <message>
        <source>у спутника %1</source>
        <translation>at the satellite %1</translation>
    </message>
    <message>
        <source>Наклон мачты по уровню, °</source>
        <translation>Mast tilt by a level, °</translation>
    </message>
    <message>
        <source>Новая установка</source>
        <translation>New installation</translation>
    </message>
    <message>
        <source>Действие %1 из %2</source>
        <translation>Action %1 of %2</translation>
    </message>
    <message>
        <source>Следующее действие</source>
        <translation>Next action</translation>
    </message>
    <message>
        <source>С первого действия</source>
        <translation>From the first action</translation>
    </message>
    <message>
        <source>Круги юстировки</source>
        <translation>Alignment rounds</translation>
    </message>
    <message>
        <source>Антенна, допуск и регулировки</source>
        <translation>Dish, tolerance and adjustments</translation>
    </message>
    <message>
        <source>Диаметр зеркала, м</source>
        <translation>Dish diameter, m</translation>
    </message>
    <message>
        <source>Диапазон: C, Ku, Ka или частота, ГГц</source>
        <translation>Band: C, Ku, Ka or a frequency, GHz</translation>
    </message>
    <message>
        <source>Допустимые потери, дБ (0,1–3)</source>
        <translation>Acceptable loss, dB (0.1–3)</translation>
    </message>
    <message>
        <source>Градусов на оборот винта (пусто: не известно)</source>
        <translation>Degrees per turn of the bolt (empty: not known)</translation>
    </message>
    <message>
        <source>угол места оси</source>
        <translation>axis elevation</translation>
    </message>
    <message>
        <source>азимут оси</source>
        <translation>axis azimuth</translation>
    </message>
    <message>
        <source>наклонение</source>
        <translation>declination</translation>
    </message>
    <message>
        <source>Дуга в работе, долготы (пусто: между реперными спутниками)</source>
        <translation>The arc in use, longitudes (empty: between the reference satellites)</translation>
    </message>
    <message>
        <source>западный конец</source>
        <translation>west end</translation>
    </message>
    <message>
        <source>восточный конец</source>
        <translation>east end</translation>
    </message>
    <message>
        <source>Экспорт не удался: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>Не удалено: %1</source>
        <translation>Not removed: %1</translation>
    </message>
    <message>
        <source>Сохраненное в браузере не прочитать: %1</source>
        <translation>What the browser keeps cannot be read: %1</translation>
    </message>
    <message>
        <source>Пропущены поврежденные записи в браузере: %1.</source>
        <translation>Damaged records in the browser were left out: %1.</translation>
    </message>
    <message>
        <source>Удалить поврежденные записи</source>
        <translation>Remove the damaged records</translation>
    </message>
    <message>
        <source>Браузер не сохраняет текущую работу (%1): сохраните установку или сделайте экспорт.</source>
        <translation>The browser does not keep the work in hand (%1): save the setup or export it.</translation>
    </message>
    <message>
        <source>Прежнюю работу не открыть: %1</source>
        <translation>The earlier work cannot be opened: %1</translation>
    </message>
    <message>
        <source>Ссылка открыта вместо прежней работы.</source>
        <translation>The link was opened in place of the earlier work.</translation>
    </message>
    <message>
        <source>Вернуться к прежней работе</source>
        <translation>Back to the earlier work</translation>
    </message>
    <message>
        <source>Круги юстировки забыты.</source>
        <translation>The alignment rounds are forgotten.</translation>
    </message>
    <message>
        <source>Место с карты или телефона: вставьте координаты или ссылку</source>
        <translation>Site from a map or a phone: paste its coordinates or a link</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Закрыть поиск ошибок</source>
        <translation>Close the error search</translation>
    </message>
    <message>
        <source>Показаны последние %1 кругов; всего кругов: %2.</source>
        <translation>The latest %1 rounds are shown; %2 rounds in all.</translation>
    </message>
    <message>
        <source>Таблица шире экрана: прокрутите ее вбок.</source>
        <translation>The table is wider than the screen: scroll it sideways.</translation>
    </message>
    <message>
        <source>Копировать текстом</source>
        <translation>Copy as text</translation>
    </message>
    <message>
        <source>Отчет скопирован текстом</source>
        <translation>The report is copied as text</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>центр города; последнюю угловую минуту уточните на крыше</source>
        <translation>the town&apos;s centre; move to the roof for the last minute of arc</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Наклон стакана</source>
        <translation>Mast tilt</translation>
    </message>
    <message>
        <source>Угол места оси</source>
        <translation>Axis elevation</translation>
    </message>
    <message>
        <source>Азимут оси</source>
        <translation>Axis azimuth</translation>
    </message>
    <message>
        <source>Угол наклонения</source>
        <translation>Declination</translation>
    </message>
    <message>
        <source>Отклонение на левом реперном спутнике</source>
        <translation>Deviation at the left reference satellite</translation>
    </message>
    <message>
        <source>Отклонение на центральном реперном спутнике</source>
        <translation>Deviation at the centre reference satellite</translation>
    </message>
    <message>
        <source>Отклонение на правом реперном спутнике</source>
        <translation>Deviation at the right reference satellite</translation>
    </message>
    <message>
        <source>%1: %2 - за пределами хода движков. Можно от %3 до %4 градусов (при шаге движков %5).</source>
        <translation>%1: %2 lies beyond the sliders&apos; reach. It can be from %3 to %4 degrees (at a slider step of %5).</translation>
    </message>
    <message>
        <source>Целое число без знака, от 0 до %1</source>
        <translation>A whole number without a sign, from 0 to %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>(отклонения от реперных спутников рассчитаны по ошибкам установки)</source>
        <translation>(deviations at the reference satellites computed from the installation errors)</translation>
    </message>
    <message>
        <source>(ошибки установки рассчитаны по отклонениям от реперных спутников)</source>
        <translation>(installation errors computed from the deviations at the reference satellites)</translation>
    </message>
</context>
<context>
    <name>RoofView</name>
    <message>
        <source>%1 ю.ш.</source>
        <translation>%1 S</translation>
    </message>
    <message>
        <source>%1 с.ш.</source>
        <translation>%1 N</translation>
    </message>
    <message>
        <source>%1 з.д.</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 в.д.</source>
        <translation>%1 E</translation>
    </message>
    <message>
        <source>В</source>
        <translation>E</translation>
    </message>
    <message>
        <source>З</source>
        <translation>W</translation>
    </message>
    <message>
        <source>за горизонтом</source>
        <translation>below the horizon</translation>
    </message>
    <message>
        <source>Магнитное склонение недоступно: азимут по компасу не определен.</source>
        <translation>Magnetic declination not available: no compass azimuth.</translation>
    </message>
    <message>
        <source>На крыше</source>
        <translation>On the roof</translation>
    </message>
    <message>
        <source>Азимут подвеса по компасу</source>
        <translation>Mount azimuth by compass</translation>
    </message>
    <message>
        <source>Азимут подвеса истинный (от севера)</source>
        <translation>Mount azimuth, true (from north)</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>%1: файл не прочитать: %2</source>
        <translation>%1: the file cannot be read: %2</translation>
    </message>
    <message>
        <source>не удалось записать установку в &apos;%1&apos;: %2</source>
        <translation>cannot write the setup to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>поля нет</source>
        <translation>the field is missing</translation>
    </message>
    <message>
        <source>ожидается число</source>
        <translation>a number is expected</translation>
    </message>
    <message>
        <source>ожидается целое число от %1 до %2</source>
        <translation>a whole number from %1 to %2 is expected</translation>
    </message>
    <message>
        <source>ожидается текст</source>
        <translation>a text is expected</translation>
    </message>
    <message>
        <source>ожидается список из %1 чисел</source>
        <translation>a list of %1 numbers is expected</translation>
    </message>
    <message>
        <source>ожидается объект { }</source>
        <translation>an object { } is expected</translation>
    </message>
    <message>
        <source>ожидается долгота от -180 до 180 градусов с одной десятой</source>
        <translation>a longitude from -180 to 180 degrees in tenths is expected</translation>
    </message>
    <message>
        <source>ожидается &quot;errors&quot; или &quot;reference&quot;</source>
        <translation>&quot;errors&quot; or &quot;reference&quot; is expected</translation>
    </message>
    <message>
        <source>ожидается существующая дата ГГГГ-ММ-ДД от %1 до %2</source>
        <translation>an existing date YYYY-MM-DD from %1 to %2 is expected</translation>
    </message>
    <message>
        <source>ожидается &quot;C&quot;, &quot;Ku&quot; или &quot;Ka&quot;</source>
        <translation>&quot;C&quot;, &quot;Ku&quot; or &quot;Ka&quot; is expected</translation>
    </message>
    <message>
        <source>ожидается список [ ]</source>
        <translation>a list [ ] is expected</translation>
    </message>
    <message>
        <source>ожидается время UTC ГГГГ-ММ-ДДTЧЧ:ММ:ССZ</source>
        <translation>a UTC time YYYY-MM-DDTHH:MM:SSZ is expected</translation>
    </message>
    <message>
        <source>%1: поле &quot;%2&quot;</source>
        <translation>%1: field &quot;%2&quot;</translation>
    </message>
    <message>
        <source>файл не в кодировке UTF-8 (поврежден?)</source>
        <translation>the file is not UTF-8 (damaged?)</translation>
    </message>
    <message>
        <source>это не текст JSON (файл поврежден или обрезан)</source>
        <translation>not JSON text (the file is damaged or cut short)</translation>
    </message>
    <message>
        <source>это не файл установки Helvarin (в нем нет &quot;format&quot;: &quot;helvarin-setup&quot;)</source>
        <translation>not a Helvarin setup file (it has no &quot;format&quot;: &quot;helvarin-setup&quot;)</translation>
    </message>
    <message>
        <source>поле &quot;version&quot;: ожидается целое число от 1</source>
        <translation>field &quot;version&quot;: a whole number from 1 is expected</translation>
    </message>
    <message>
        <source>файл версии %1, а эта программа читает версии до %2: откройте его более новой версией Helvarin</source>
        <translation>the file is of version %1 and this program reads versions up to %2: open it with a newer Helvarin</translation>
    </message>
    <message>
        <source>поле &quot;%1&quot;: %2</source>
        <translation>field &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Установки Helvarin (*.helvarin.json);;JSON (*.json);;Все файлы (*)</source>
        <translation>Helvarin setups (*.helvarin.json);;JSON (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Список мест %1 поврежден; он сохранен как %2, список начат заново.</source>
        <translation>The list of sites %1 is damaged; it is kept as %2 and the list starts afresh.</translation>
    </message>
    <message>
        <source>Список недавних установок %1 поврежден; он сохранен как %2, список начат заново.</source>
        <translation>The list of recent setups %1 is damaged; it is kept as %2 and the list starts afresh.</translation>
    </message>
    <message>
        <source>не удалось записать список мест в &apos;%1&apos;: %2</source>
        <translation>cannot write the list of sites to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Открыть установку</source>
        <translation>Open a setup</translation>
    </message>
    <message>
        <source>Сохранить установку</source>
        <translation>Save the setup</translation>
    </message>
    <message>
        <source>Сохранить место</source>
        <translation>Save the site</translation>
    </message>
    <message>
        <source>Название места и спутников:</source>
        <translation>Name of the site and satellites:</translation>
    </message>
    <message>
        <source>Изменения не сохранены. Сохранить их?</source>
        <translation>The changes are not saved. Save them?</translation>
    </message>
    <message>
        <source>Установка &quot;%1&quot; изменена. Сохранить изменения?</source>
        <translation>The setup &quot;%1&quot; has changed. Save the changes?</translation>
    </message>
    <message>
        <source>&amp;Установка</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>Недавние установки</source>
        <translation>Recent setups</translation>
    </message>
    <message>
        <source>Сохранить место…</source>
        <translation>Save the site…</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>установка</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>число слишком велико</source>
        <translation>the number is too large</translation>
    </message>
    <message>
        <source>строка %1: половина символа в тексте (одиночный суррогат UTF-16 \u%2), такого текста нет в UTF-8</source>
        <translation>line %1: half a character in a text (a lone UTF-16 surrogate \u%2), which UTF-8 cannot hold</translation>
    </message>
    <message>
        <source>это не обычный файл (папка, устройство или именованный канал)</source>
        <translation>it is not a regular file (a folder, a device or a named pipe)</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, а установка занимает несколько килобайт</source>
        <translation>the file is larger than %1 MB, and a setup takes a few kilobytes</translation>
    </message>
    <message>
        <source>ожидается не больше %1 замеров</source>
        <translation>at most %1 rounds are expected</translation>
    </message>
    <message>
        <source>ожидается текст не длиннее %1 знаков</source>
        <translation>a text of at most %1 characters is expected</translation>
    </message>
    <message>
        <source>у файла &apos;%1&apos; были и другие имена (жесткие ссылки): сохранение заменило файл, а под другими именами осталась прежняя установка</source>
        <translation>&apos;%1&apos; had other names as well (hard links): the save replaced the file, and the other names keep the old setup</translation>
    </message>
    <message>
        <source>отклонения от реперных спутников не удалось пересчитать в ошибки установки: в файле они записаны такими, как введены</source>
        <translation>the reference deviations could not be fitted to installation errors: the file keeps them as they were entered</translation>
    </message>
    <message>
        <source>ожидается 0: дальше %1° не бывает</source>
        <translation>0 is expected: nothing lies beyond %1°</translation>
    </message>
</context>
<context>
    <name>SheetPlot</name>
    <message>
        <source>наклон мачты %1</source>
        <translation>mast tilt %1</translation>
    </message>
    <message>
        <source>угол оси %1</source>
        <translation>axis elevation %1</translation>
    </message>
    <message>
        <source>азимут оси %1</source>
        <translation>axis azimuth %1</translation>
    </message>
    <message>
        <source>склонение %1</source>
        <translation>declination %1</translation>
    </message>
    <message>
        <source>На графике установка без ошибок</source>
        <translation>The plot shows the installation without errors</translation>
    </message>
    <message>
        <source>На графике ошибки установки: %1</source>
        <translation>The plot shows the installation errors: %1</translation>
    </message>
</context>
<context>
    <name>SitePaste</name>
    <message>
        <source>Здесь широта, а это долгота (E или W).</source>
        <translation>This field is the latitude, and this is a longitude (E or W).</translation>
    </message>
    <message>
        <source>Здесь долгота, а это широта (N или S).</source>
        <translation>This field is the longitude, and this is a latitude (N or S).</translation>
    </message>
    <message>
        <source>Нужны широта и долгота (52.1, 29.35 или 52°06&apos;N 29°21&apos;E) или ссылка с карты.</source>
        <translation>Latitude and longitude are needed (52.1, 29.35 or 52°06&apos;N 29°21&apos;E), or a map&apos;s link.</translation>
    </message>
    <message>
        <source>Не координаты: «%1».</source>
        <translation>Not a coordinate: “%1”.</translation>
    </message>
    <message>
        <source>«%1»: после дробной части не бывает минут и секунд.</source>
        <translation>“%1”: degrees with a fraction take no minutes or seconds.</translation>
    </message>
    <message>
        <source>«%1»: минуты и секунды - от 0 до 59.</source>
        <translation>“%1”: minutes and seconds run from 0 to 59.</translation>
    </message>
    <message>
        <source>«%1»: знак и буква полушария вместе - какое полушарие?</source>
        <translation>“%1”: a sign and a hemisphere letter together - which hemisphere?</translation>
    </message>
    <message>
        <source>Две буквы полушария подряд: «%1».</source>
        <translation>Two hemisphere letters in a row: “%1”.</translation>
    </message>
    <message>
        <source>Знак градусов, минут или секунд без числа.</source>
        <translation>A degree, minute or second mark without a number.</translation>
    </message>
    <message>
        <source>После буквы полушария или знака нет числа.</source>
        <translation>No number after the hemisphere letter or the sign.</translation>
    </message>
    <message>
        <source>Широта «%1» вне пределов: от 90° ю.ш. до 90° с.ш.</source>
        <translation>Latitude “%1” is out of range: from 90° S to 90° N.</translation>
    </message>
    <message>
        <source>Долгота «%1» вне пределов: от 180° з.д. до 180° в.д.</source>
        <translation>Longitude “%1” is out of range: from 180° W to 180° E.</translation>
    </message>
    <message>
        <source>Нет чисел. %1</source>
        <translation>No numbers. %1</translation>
    </message>
    <message>
        <source>Чисел больше двух: нужны широта и долгота.</source>
        <translation>More than two numbers: the latitude and the longitude are needed.</translation>
    </message>
    <message>
        <source>Одно число: широта или долгота? Нужны оба числа (52.1, 29.35) или буква (52.1N).</source>
        <translation>One number: latitude or longitude? Both numbers are needed (52.1, 29.35), or a letter (52.1N).</translation>
    </message>
    <message>
        <source>Обе величины - широты (N или S): нужны широта и долгота.</source>
        <translation>Both are latitudes (N or S): a latitude and a longitude are needed.</translation>
    </message>
    <message>
        <source>Обе величины - долготы (E или W): нужны широта и долгота.</source>
        <translation>Both are longitudes (E or W): a latitude and a longitude are needed.</translation>
    </message>
    <message>
        <source>Широта «%1» больше 90°: долгота и широта переставлены? Первой пишется широта.</source>
        <translation>Latitude “%1” is over 90°: are the longitude and the latitude swapped? The latitude comes first.</translation>
    </message>
    <message>
        <source>В ссылке нет координат: откройте её в браузере и вставьте полный адрес из его строки.</source>
        <translation>The link holds no coordinates: open it in a browser and paste the full address from its address bar.</translation>
    </message>
    <message>
        <source>Взято: %1</source>
        <translation>Taken as %1</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>&apos;%1&apos;: ожидается смещение от UTC ±ЧЧ:ММ, от -14:00 до +14:00</source>
        <translation>&apos;%1&apos;: expected an offset from UTC ±HH:MM, from -14:00 to +14:00</translation>
    </message>
    <message>
        <source>не бывает в этот день</source>
        <translation>not on this day</translation>
    </message>
    <message>
        <source>солнце под горизонтом</source>
        <translation>sun below the horizon</translation>
    </message>
    <message>
        <source>%1 (%2 UTC)</source>
        <translation>%1 (%2 UTC)</translation>
    </message>
    <message>
        <source>Солнце в этот день</source>
        <translation>The sun on this day</translation>
    </message>
    <message>
        <source>Тень отвеса указывает на спутник</source>
        <translation>Plumb line&apos;s shadow points at the satellite</translation>
    </message>
    <message>
        <source>Высота солнца тогда</source>
        <translation>Sun&apos;s elevation then</translation>
    </message>
    <message>
        <source>Солнце над азимутом спутника</source>
        <translation>Sun over the satellite&apos;s azimuth</translation>
    </message>
    <message>
        <source>Спутник</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Дни</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Ближе всего (пик шума)</source>
        <translation>Closest (noise peak)</translation>
    </message>
    <message>
        <source>В луче</source>
        <translation>In the beam</translation>
    </message>
    <message>
        <source>Расстояние</source>
        <translation>Separation</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 %2 (%3 UTC)</source>
        <translation>%1 %2 (%3 UTC)</translation>
    </message>
    <message>
        <source>Склонение солнца не доходит до склонения дуги (%1) в эти 12 месяцев.</source>
        <translation>The sun&apos;s declination does not reach the arc&apos;s (%1) in these 12 months.</translation>
    </message>
    <message>
        <source>Солнце идет по дуге спутников (его склонение равно склонению дуги, %1): %2.</source>
        <translation>The sun runs along the satellites&apos; arc (its declination equals the arc&apos;s, %1): %2.</translation>
    </message>
    <message>
        <source>В эти дни верно выставленный полярный подвес следит за солнцем весь день.</source>
        <translation>On these days a polar mount set right follows the sun all day.</translation>
    </message>
    <message>
        <source>Солнце вместо компаса</source>
        <translation>The sun as a compass</translation>
    </message>
    <message>
        <source>Время местное (UTC%1), рядом — UTC. В миг, когда солнце стоит напротив азимута спутника, тень отвеса указывает на спутник.</source>
        <translation>Local time (UTC%1), UTC beside it. At the moment the sun stands opposite a satellite&apos;s azimuth, the shadow of a plumb line points at the satellite.</translation>
    </message>
    <message>
        <source>
Солнце на листе (тень отвеса, солнце в луче антенны, дни вдоль дуги):
  --utc-offset=±ЧЧ:ММ  смещение местного времени от UTC, от -14:00 до +14:00
                       (по умолчанию - часовой пояс системы в дату листа)
</source>
        <translation>
The sun on the sheet (shadow bearings, the sun in the beam, days along the arc):
  --utc-offset=±HH:MM  the local time&apos;s offset from UTC, -14:00 to +14:00
                       (default: the system&apos;s time zone on the sheet&apos;s date)
</translation>
    </message>
    <message>
        <source>солнце почти в зените</source>
        <translation>sun nearly overhead</translation>
    </message>
    <message>
        <source>Солнце в луче антенны (зеркало %1 м, %2 ГГц: ширина луча %3) за 12 месяцев с %4; в пик шума антенна, наведенная верно, смотрит прямо на солнце:</source>
        <translation>The sun in the dish&apos;s beam (dish %1 m, %2 GHz: beamwidth %3) in the 12 months from %4; at the noise peak a dish pointed right looks straight at the sun:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source> Расчет направления оси равноудаленной от направления на 3 геостационарных спутника</source>
        <translation>Polar mount axis at equal angles to 3 geostationary satellites</translation>
    </message>
    <message>
        <source>УГОЛ</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>Широта места установки (для южного полушария угол  с минусом)</source>
        <translation>Site latitude (negative in the southern hemisphere)</translation>
    </message>
    <message>
        <source>градусы</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>минуты</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Долгота места установки (для западного полушария угол  с минусом)</source>
        <translation>Site longitude (negative in the western hemisphere)</translation>
    </message>
    <message>
        <source>Позиция левого спутника</source>
        <translation>Left satellite position</translation>
    </message>
    <message>
        <source>Позиция центрального спутника</source>
        <translation>Centre satellite position</translation>
    </message>
    <message>
        <source>Позиция правого спутника</source>
        <translation>Right satellite position</translation>
    </message>
    <message>
        <source>Угол с полярной осью</source>
        <translation>Angle to the polar axis</translation>
    </message>
    <message>
        <source>Отклонение от конуса</source>
        <translation>Deviation from the cone</translation>
    </message>
    <message>
        <source>Угол с поверхностью земли</source>
        <translation>Angle to the ground</translation>
    </message>
    <message>
        <source>Угол от направления на юг</source>
        <translation>Angle from due south</translation>
    </message>
    <message>
        <source>За горизонтом!</source>
        <translation>Below the horizon!</translation>
    </message>
    <message>
        <source>поворота оси от направления на юг
спутника над горизонтом
на спутник, от направления на юг</source>
        <translation>axis rotation from south
satellite elevation
azimuth from south</translation>
    </message>
    <message>
        <source>Лев.


</source>
        <translation>Left


</translation>
    </message>
    <message>
        <source>Цент.


</source>
        <translation>Centre


</translation>
    </message>
    <message>
        <source>Прав.


</source>
        <translation>Right


</translation>
    </message>
    <message>
        <source>Углы для каждого из 3 спутников:</source>
        <translation>Angles for each of the 3 satellites:</translation>
    </message>
    <message>
        <source>Координаты вектора 
направления оси подвеса 
вращающего спутниковую 
антенну  вычисленные из 
расчета равных углов между 
остью подвеса и направлением 
нм 3 спутника. Координаты с 
началом в центре земли: ось X 
пересекает экватор на 
гринвичском меридиане, Y -  на 
90° меридиане, Z - ось север-юг. 
Нормированы на единицу.</source>
        <translation>Direction of the axis about 
which the mount turns the 
dish, as a unit vector: the 
axis that makes equal angles 
with the directions to the 
3 satellites. Coordinates 
from the Earth&apos;s centre: the 
X axis crosses the equator 
at the Greenwich meridian, 
Y at the 90° E meridian, 
Z is the north-south axis. 
Length 1.</translation>
    </message>
    <message>
        <source>Автору?</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Угол к отвесу</source>
        <translation>Angle to the plumb line</translation>
    </message>
    <message>
        <source>Поиск ошибок</source>
        <translation>Find errors</translation>
    </message>
    <message>
        <source>Здравствуйте.    Могу дать совет...      Хочу спросить...</source>
        <translation>Hello.    I have a suggestion...      I would like to ask...</translation>
    </message>
    <message>
        <source>Долгота в градусах, восточная положительная, западная отрицательная: например %1</source>
        <translation>Longitude in degrees, east positive, west negative: for example %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; принят как %2</source>
        <translation>&apos;%1&apos; taken as %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; пропущен: его значение - не число в форме ключа (s1=28.2, b=52,6)</source>
        <translation>&apos;%1&apos; ignored: its value is not a number of the key&apos;s form (s1=28.2, b=52,6)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; пропущен: это не предустановка (s1=, s2=, s3=, b=, l=) и не параметр (см. --help)</source>
        <translation>&apos;%1&apos; ignored: not a preset (s1=, s2=, s3=, b=, l=) nor an option (see --help)</translation>
    </message>
    <message>
        <source>Угол конуса: %1 (диклинации:%2)</source>
        <translation>Cone angle: %1 (declination: %2)</translation>
    </message>
    <message>
        <source>Угол к полярной оси: %1</source>
        <translation>Angle to the polar axis: %1</translation>
    </message>
    <message>
        <source>Угол с поверхностью земли: %1</source>
        <translation>Angle to the ground: %1</translation>
    </message>
    <message>
        <source>(Угол к отвесу: %1)</source>
        <translation>(Angle to the plumb line: %1)</translation>
    </message>
    <message>
        <source>Угол от направления на юг: %1</source>
        <translation>Angle from due south: %1</translation>
    </message>
    <message>
        <source>Угол от направления на юг неопределим</source>
        <translation>Angle from due south undetermined</translation>
    </message>
    <message>
        <source>X- не определимо</source>
        <translation>X undetermined</translation>
    </message>
    <message>
        <source>Y- не определимо</source>
        <translation>Y undetermined</translation>
    </message>
    <message>
        <source>Z- не определимо</source>
        <translation>Z undetermined</translation>
    </message>
    <message>
        <source>Угол конуса не определим</source>
        <translation>Cone angle undetermined</translation>
    </message>
    <message>
        <source>Угол с поверхностью земли неопределим</source>
        <translation>Angle to the ground undetermined</translation>
    </message>
    <message>
        <source>Угол к отвесу неопределим</source>
        <translation>Angle to the plumb line undetermined</translation>
    </message>
    <message>
        <source>Угол к полярной оси неопределим</source>
        <translation>Angle to the polar axis undetermined</translation>
    </message>
    <message>
        <source>Отклонение от конуса не определимо</source>
        <translation>Deviation from the cone undetermined</translation>
    </message>
    <message>
        <source>Отклонение не определимо</source>
        <translation>Deviation undetermined</translation>
    </message>
    <message>
        <source>Отклонение от конуса: %1</source>
        <translation>Deviation from the cone: %1</translation>
    </message>
    <message>
        <source>Лист установщика</source>
        <translation>Field sheet</translation>
    </message>
    <message>
        <source>Все углы для установки на месте, с компасом и угломером; печать и PDF (Ctrl+L)</source>
        <translation>Every angle for the installation on site, for compass and inclinometer; print and PDF (Ctrl+L)</translation>
    </message>
    <message>
        <source>поворота оси от севера</source>
        <translation>axis rotation from north</translation>
    </message>
    <message>
        <source>на спутник, от севера</source>
        <translation>azimuth from north</translation>
    </message>
    <message>
        <source>Долгота от %1 до %2 градусов, восточная положительная, западная отрицательная</source>
        <translation>Longitude from %1 to %2 degrees, east positive, west negative</translation>
    </message>
    <message>
        <source>Место с карты или телефона</source>
        <translation>Site from a map or a phone</translation>
    </message>
    <message>
        <source>Место с карты или телефона: вставьте</source>
        <translation>Paste a site from a map or a phone</translation>
    </message>
    <message>
        <source>Долгота не взята: %1</source>
        <translation>Longitude not taken: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; пропущен: %2</source>
        <translation>&apos;%1&apos; ignored: %2</translation>
    </message>
    <message>
        <source>Почтовая программа не открылась. Напишите автору по адресу %1 (его можно выделить и скопировать).</source>
        <translation>No mail program opened. Write to the author at %1 (the address can be selected and copied).</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Поиск ошибок</source>
        <translation>Find errors</translation>
    </message>
    <message>
        <source>Отклонение ов вертикали стакана в  плоскости восток-запад (Очень рекомедуется устанавливать строго вертикально и не возится с этим отклонением)</source>
        <translation>Mast tilt (east–west) (strongly recommended: set the mast truly plumb and leave this error at zero)</translation>
    </message>
    <message>
        <source>Отклонение угла оси вращения (ула места)</source>
        <translation>Axis elevation error</translation>
    </message>
    <message>
        <source>Отклонение направления оси от направления на Юг в напрвлении восток - запад</source>
        <translation>Axis azimuth error (east–west)</translation>
    </message>
    <message>
        <source>Отклонение угла между направлением на орбину спутников и осью вращения</source>
        <translation>Declination error (angle between the axis and the direction to the arc)</translation>
    </message>
    <message>
        <source>Шаг движков при установке отклонений</source>
        <translation>Step of the arrows, degrees</translation>
    </message>
    <message>
        <source>Отклонение от дуги:</source>
        <translation>Deviation from the arc:</translation>
    </message>
    <message>
        <source>Менее</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Более 0,30° и менее</source>
        <translation>More than 0.30° and less than</translation>
    </message>
    <message>
        <source>Более 1,00°</source>
        <translation>More than 1.00°</translation>
    </message>
    <message>
        <source>Показать:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Сетка координат</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Углы поворота</source>
        <translation>Rotation angles</translation>
    </message>
    <message>
        <source>Реперные спутники</source>
        <translation>Reference satellites</translation>
    </message>
    <message>
        <source>Отклонение от реперного спутника  000,0:</source>
        <translation>Deviation at the reference satellite 000.0:</translation>
    </message>
    <message>
        <source>от 000,0:</source>
        <translation>at 000.0:</translation>
    </message>
    <message>
        <source>Число введено неверно: введена буква или перепутана точка и запятая.</source>
        <translation>The number is not valid: a letter was typed, or a point and a comma were mixed up.</translation>
    </message>
    <message>
        <source>Число должно быть больше 0 и меньше 10</source>
        <translation>The number must be greater than 0 and at most 10</translation>
    </message>
    <message>
        <source>Введите положительное число.</source>
        <translation>Enter a number of 0 or more.</translation>
    </message>
    <message>
        <source>Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону.</source>
        <translation>To raise the green threshold further, raise the pink one first.</translation>
    </message>
    <message>
        <source>Для дальнейшего увеличения розовой зоны сначала уменьшите зеленую зону.</source>
        <translation>To lower the pink threshold further, lower the green one first.</translation>
    </message>
    <message>
        <source>Невозможно подобрать ось по отклонениям от реперных спутников.</source>
        <translation>No axis fits the deviations at the reference satellites.</translation>
    </message>
    <message>
        <source>%1 В.д.</source>
        <translation>%1° E</translation>
    </message>
    <message>
        <source>%1 З.д.</source>
        <translation>%1° W</translation>
    </message>
    <message>
        <source>Угол в градусах, например %1</source>
        <translation>Angle in degrees, for example %1</translation>
    </message>
    <message>
        <source>Более %1° и менее</source>
        <translation>More than %1° and less than</translation>
    </message>
    <message>
        <source>Более %1°</source>
        <translation>More than %1°</translation>
    </message>
    <message>
        <source>Отклонение от реперного спутника %1</source>
        <translation>Deviation at the reference satellite %1</translation>
    </message>
    <message>
        <source>от %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>Моделирование не сделано: на полюсе ось подвеса стоит отвесно, и ошибкам установки не от чего отсчитываться: нет направления на юг. Отклонения от реперных спутников остались прежними.</source>
        <translation>Not simulated: at a pole the mount axis stands plumb, and the installation errors have nothing to be measured from: there is no south. The deviations at the reference satellites are left as they were.</translation>
    </message>
    <message>
        <source>Моделирование не сделано: с такими большими ошибками подвес не собрать. Уменьшите их. Отклонения от реперных спутников остались прежними.</source>
        <translation>Not simulated: these errors are too large for the mount to be formed; lower them. The deviations at the reference satellites are left as they were.</translation>
    </message>
    <message>
        <source>+: сигнал сильнее всего, когда зеркало наклонено к оси; −: от оси</source>
        <translation>+: the signal is strongest with the dish tilted toward the axis; −: away from it</translation>
    </message>
    <message>
        <source>Наклон мачты +: верх мачты к востоку; −: к западу</source>
        <translation>Mast tilt +: the mast&apos;s top leans east; −: west</translation>
    </message>
    <message>
        <source>Наклон мачты +: верх мачты к западу; −: к востоку</source>
        <translation>Mast tilt +: the mast&apos;s top leans west; −: east</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>Целое число от %1 до %2</source>
        <translation>A whole number from %1 to %2</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Запуск: helvarin [--report | --report=json] [--lang=ru|en] [s1=ДОЛГОТА] [s2=ДОЛГОТА] [s3=ДОЛГОТА]
                [b=ШИРОТА] [l=ДОЛГОТА] [--step=S] [--thresholds=G,P] [--errors=T,E,A,D]
                [--reference=D1,D2,D3] [--mast-tilt=ГРАДУСЫ] [--plot=ФАЙЛ.png]
                [--sheet=ФАЙЛ.pdf] [--date=ГГГГ-ММ-ДД] [--dish=МЕТРЫ] [--band=C|Ku|Ka|ГГЦ]
                [--loss=ДБ] [--rates=E,A,D] [--arc=ЗАПАД,ВОСТОК]
                [--open=ФАЙЛ.helvarin.json] [--save=ФАЙЛ.helvarin.json]
                [--utc-offset=±ЧЧ:ММ]

Helvarin рассчитывает ось полярного подвеса спутниковой антенны, которая следит
за тремя геостационарными спутниками, и все углы для установки подвеса.

Предустановки (буква ключа в любом регистре; неверная пропускается с сообщением):
  s1=, s2=, s3=   долгота левого, центрального и правого спутника в градусах,
                  восточная положительная, одна десятая после запятой или точки
                  (s3=-30,0; или с буквой полушария: s3=30W, s3=&quot;0,8 з&quot;)
  sat1=, sat2=, sat3=  то же, как его берет поле спутника, все цифры (sat1=13.99)
  b=              широта места: градусы, затем минуты после запятой или точки
                  (b=52,6 - это 52 град. 06 мин.; южная отрицательная)
  l=              долгота места так же (l=29,21; западная отрицательная или с
                  буквой З или W; l=-0,7 - это 0 град. 07 мин. западной)
  lat=, lon=      широта и долгота места в десятичных градусах, как на карте,
                  с точкой или запятой, до минуты (lat=48.1374 lon=-0.8;
                  южная и западная отрицательные); последний из b= и lat=
                  (l= и lon=) действует

Параметры:
  --report        вывести результаты текстом вместо окна
  --report=json   вывести модели, элементы и сообщения обоих окон в JSON
                  (окно поиска ошибок в его текущем виде, открыто оно или нет)
  --lang=ru|en    язык текстов: русский или английский (по умолчанию - язык
                  интерфейса системы: русский для русского, иначе английский)
  -h, --help      показать этот текст и выйти
  --version       показать версию и выйти

Окно &quot;Поиск ошибок&quot;. Любой из этих параметров открывает его из главного окна,
как его кнопка, и применяет их в таком порядке, в каком бы они ни были даны:
  --step=S             градусов на щелчок движков, 1e-7 &lt;= S &lt;= 10 (0 - тоже
                       наименьший шаг 1e-7; иное отклоняется с кодом выхода 2)
  --thresholds=G,P     границы зеленой и розовой зон в градусах, по правилам окна
                       (зеленая &lt;= розовой; то, что окно исправило бы, - ошибка)
  --errors=T,E,A,D     ошибки установки в градусах: наклон стакана, угол места
                       оси, азимут оси, угол наклонения - в пределах хода движков
  --reference=D1,D2,D3 отклонения, измеренные на левом, центральном и правом
                       спутнике, в градусах; по ним рассчитываются ошибки
  --mast-tilt=ГРАДУСЫ  наклон стакана, измеренный уровнем (как первое из
                       --errors, остальные ошибки не меняются; 0 по умолчанию)
  --plot=ФАЙЛ.png      затем сохранить график в PNG (код выхода 1, если файл не
                       записать); без --report больше ничего не делается: окно
                       не открывается и ничего не выводится
Их числа пишутся с точкой при любом языке; несколько чисел - через запятую.
Неверное значение - ошибка (код выхода 2). Без --report и --plot программа
открывается с окном поиска ошибок.

Лист установщика (углы для компаса, угломера, конвертора и мотора USALS):
  --sheet=ФАЙЛ.pdf     записать лист в PDF, одна страница A4 (код выхода 1,
                       если файл не записать); без --report больше ничего
  --date=ГГГГ-ММ-ДД    дата для магнитного поля, 1900-01-01..2100-12-31 (по
                       умолчанию сегодня); с ней и текстовый отчет содержит лист
Отчет --report=json всегда содержит лист (&quot;Sheet&quot;).

Юстировка (с --reference: какую регулировку крутить, куда и насколько):
  --dish=МЕТРЫ         диаметр зеркала в метрах, 0.2..20 (по умолчанию 0.9)
  --band=C|Ku|Ka|ГГЦ   диапазон: C = 4.0, Ku = 11.7 (по умолчанию), Ka = 20.0 ГГц
                       или частота 2..50 ГГц
  --loss=ДБ            допустимые потери наведения, 0.1..3 дБ (по умолчанию 0.5)
  --rates=E,A,D        градусов на оборот винта угла места оси, азимута оси и
                       наклонения, не меньше 0 (0 - не известно)
  --arc=ЗАПАД,ВОСТОК   используемая дуга: долготы западного и восточного концов,
                       -180..180, восточный восточнее западного менее чем на 180°
                       (по умолчанию от западного до восточного реперного спутника)
С --reference отчет --report=json содержит &quot;Alignment&quot;, текстовый - указания.

Установки (место, спутники, окно поиска ошибок, дата листа, юстировка, заметки):
  --open=ФАЙЛ          сначала применить установку из файла, по правилам этих же
                       предустановок и параметров; данные после него ее меняют,
                       данные до него она заменяет. Файл поврежден, не установка
                       или более новой версии - ошибка (код выхода 2)
  --save=ФАЙЛ          затем записать установку итогового состояния (целиком или
                       никак: код выхода 1, прежний файл цел); без --report
                       больше ничего не делается

Без дисплея (нет DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM) выводится текстовый
отчет. Числа в окнах и в текстовом отчете пишутся с десятичным разделителем
региональных настроек пользователя.
</source>
        <translation>Usage: helvarin [--report | --report=json] [--lang=ru|en] [s1=LON] [s2=LON] [s3=LON]
                [b=LAT] [l=LON] [--step=S] [--thresholds=G,P] [--errors=T,E,A,D]
                [--reference=D1,D2,D3] [--mast-tilt=DEG] [--plot=FILE.png]
                [--sheet=FILE.pdf] [--date=YYYY-MM-DD] [--dish=METRES] [--band=C|Ku|Ka|GHZ]
                [--loss=DB] [--rates=E,A,D] [--arc=WEST,EAST]
                [--open=FILE.helvarin.json] [--save=FILE.helvarin.json]
                [--utc-offset=±HH:MM]

Helvarin computes the axis of a polar-mount satellite dish that follows three
geostationary satellites, and every angle needed to set the mount up.

Presets (the letter in either case; a malformed one is skipped with a note):
  s1=, s2=, s3=   longitude of the left, centre and right satellite in degrees,
                  east positive, one decimal after a comma or point
                  (s3=-30,0; or with the hemisphere&apos;s letter: s3=30W, s3=&quot;0,8 W&quot;)
  sat1=, sat2=, sat3=  the same as the satellite&apos;s field takes it, every digit (sat1=13.99)
  b=              site latitude: degrees, then minutes after a comma or point
                  (b=52,6 is 52 deg 06 min; south negative)
  l=              site longitude, the same way (l=29,21; west negative or with
                  the letter W; l=-0,7 is 0 deg 07 min west)
  lat=, lon=      site latitude and longitude in decimal degrees, as a map gives
                  them, with a point or a comma, to the minute (lat=48.1374
                  lon=-0.8; south and west negative); the last of b= and lat=
                  (l= and lon=) is in force

Options:
  --report        print the results as text instead of opening the window
  --report=json   print both windows&apos; models, controls and messages as JSON
                  (the error window&apos;s as it stands, opened or not)
  --lang=ru|en    the language of the texts: Russian or English (by default the
                  system&apos;s interface language: Russian for Russian, else English)
  -h, --help      show this text and exit
  --version       show the version and exit

Error window (&quot;Find errors&quot;). Any of these opens it from the main window,
as its button does, and applies, in this order, whatever the order given:
  --step=S             degrees per notch of its up-downs, 1e-7 &lt;= S &lt;= 10 (0 is
                       the smallest step too; anything else is refused, exit code 2)
  --thresholds=G,P     green and pink zone thresholds in degrees, by the window&apos;s
                       rules (green &lt;= pink; what the window would correct is an error)
  --errors=T,E,A,D     installation errors in degrees: mast tilt, axis elevation,
                       axis azimuth, declination - within the up-downs&apos; reach
  --reference=D1,D2,D3 deviations measured at the left, centre and right
                       satellite in degrees; the errors are recovered from them
  --mast-tilt=DEG      the mast tilt as a level reads it (as the first of
                       --errors, the other errors unchanged; 0 by default)
  --plot=FILE.png      then save the plot as PNG (exit code 1 if it cannot be
                       written); without --report nothing else is done: no
                       window opens and nothing is printed
Their numbers are written with a point in any language; several are separated
by commas. A malformed value is an error (exit code 2). Without --report or
--plot the program opens with the error window showing.

Field sheet (the angles for the compass, inclinometer, LNB and a USALS motor):
  --sheet=FILE.pdf     write the sheet as a one-page A4 PDF (exit code 1 if it
                       cannot be written); without --report nothing else
  --date=YYYY-MM-DD    the date of the magnetic field, 1900-01-01..2100-12-31
                       (default today); with it the text report holds the sheet too
The --report=json report always holds the sheet (&quot;Sheet&quot;).

Alignment (with --reference: which adjustment to turn, which way, how far):
  --dish=METRES        dish diameter in metres, 0.2..20 (default 0.9)
  --band=C|Ku|Ka|GHZ   the band: C = 4.0, Ku = 11.7 (default), Ka = 20.0 GHz,
                       or a frequency of 2..50 GHz
  --loss=DB            acceptable pointing loss, 0.1..3 dB (default 0.5)
  --rates=E,A,D        degrees per turn of the axis elevation, axis azimuth and
                       declination bolts, 0 or more (0: not known)
  --arc=WEST,EAST      the arc in use: longitudes of its west and east ends,
                       -180..180, the east end east of the west one by less than 180°
                       (default from the westmost to the eastmost reference satellite)
With --reference the --report=json report holds &quot;Alignment&quot;, the text one the advice.

Setups (the site, the satellites, the error window, the sheet&apos;s date, the
alignment, notes):
  --open=FILE          first apply the setup in the file, by the rules of these
                       same presets and options; those given after it change it,
                       and it replaces those given before it. A damaged file, one
                       that is no setup or of a newer version is an error (exit
                       code 2)
  --save=FILE          then write the final state&apos;s setup (whole or not at all:
                       exit code 1, the old file left whole); without --report
                       nothing else is done

Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) the text
report is printed. Numbers in the windows and the text report use the decimal
separator of the user&apos;s locale.
</translation>
    </message>
</context>
<context>
    <name>Vector</name>
    <message>
        <source>Невозможно произвести вычисления матрицы - указаны калинеарные вектора</source>
        <translation>The matrix cannot be solved: the vectors given are collinear</translation>
    </message>
    <message>
        <source>Ошибка вычислений</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>Ищи ошибки в коде.

</source>
        <translation>Look for a bug in the code.

</translation>
    </message>
    <message>
        <source>.
Файл &quot;Vector&quot;, функция &quot;OsFindingReal&quot;.</source>
        <translation>.
File &quot;Vector&quot;, function &quot;OsFindingReal&quot;.</translation>
    </message>
    <message>
        <source>Невозможно подобрать ось: направления на три спутника лежат в одной плоскости.</source>
        <translation>No axis can be fitted: the directions to the three satellites lie in one plane.</translation>
    </message>
    <message>
        <source>Отрицательный дискриминант D= </source>
        <translation>Negative discriminant D= </translation>
    </message>
    <message>
        <source>Делим на ноль A*A-Qs= </source>
        <translation>Division by zero A*A-Qs= </translation>
    </message>
    <message>
        <source> радиан</source>
        <translation> radians</translation>
    </message>
    <message>
        <source>Корень из отрицательного числа: </source>
        <translation>Square root of a negative number: </translation>
    </message>
    <message>
        <source>.
Файл &quot;Vector&quot;, функция &quot;VectorPloskostCornerVector1&quot;.</source>
        <translation>.
File &quot;Vector&quot;, function &quot;VectorPloskostCornerVector1&quot;.</translation>
    </message>
    <message>
        <source>

 Сумма углов - отличие от 90° =</source>
        <translation>

 Sum of the angles - difference from 90° =</translation>
    </message>
    <message>
        <source>

 склярное произведение базовах векторв =</source>
        <translation>

 dot product of the base vectors =</translation>
    </message>
    <message>
        <source>
 отклонение от прямого угла</source>
        <translation>
 deviation from a right angle</translation>
    </message>
</context>
<context>
    <name>helvarin</name>
    <message>
        <source>Неизвестное исключение</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>%1: принят как %2, наименьший шаг</source>
        <translation>%1: taken as %2, the smallest step</translation>
    </message>
    <message>
        <source>%1: принят как %2</source>
        <translation>%1: taken as %2</translation>
    </message>
    <message>
        <source>окно поиска ошибок не открыть: спутники не дают оси подвеса (два из них на одной долготе?)</source>
        <translation>the error window cannot open: the satellites give no mount axis (two of them at one longitude?)</translation>
    </message>
    <message>
        <source>не удалось записать график в &apos;%1&apos;: %2</source>
        <translation>cannot write the plot to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: ожидаются %2, записанные с точкой и через запятую</source>
        <translation>&apos;%1&apos;: expected %2, written with a point and separated by commas</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: ожидается %2, записанное с точкой</source>
        <translation>&apos;%1&apos;: expected %2, written with a point</translation>
    </message>
    <message>
        <source>&apos;%1&apos; требует значения: %2</source>
        <translation>&apos;%1&apos; needs a value: %2</translation>
    </message>
    <message>
        <source>4 числа T,E,A,D</source>
        <translation>4 numbers T,E,A,D</translation>
    </message>
    <message>
        <source>3 числа D1,D2,D3</source>
        <translation>3 numbers D1,D2,D3</translation>
    </message>
    <message>
        <source>одно число S</source>
        <translation>one number S</translation>
    </message>
    <message>
        <source>2 числа G,P</source>
        <translation>2 numbers G,P</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: ожидается имя файла</source>
        <translation>&apos;%1&apos;: expected a file name</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: язык — ru или en</source>
        <translation>&apos;%1&apos;: the language is ru or en</translation>
    </message>
    <message>
        <source>неизвестный параметр &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>helvarin: дисплея нет (DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы), поэтому
результаты выводятся текстом. Чтобы получить окно, запустите Helvarin в сеансе
рабочего стола или как &apos;xvfb-run helvarin&apos; на машине без него.
</source>
        <translation>helvarin: no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset), so the results
are printed as text. To get the window, run Helvarin in a desktop session, or as
&apos;xvfb-run helvarin&apos; on a machine without one.
</translation>
    </message>
    <message>
        <source>helvarin: дисплей &apos;%1&apos; не отвечает (закрытый виртуальный дисплей или завершенный удаленный сеанс?); запустите Helvarin в сеансе рабочего стола, как &apos;xvfb-run helvarin&apos; или как &apos;helvarin --report&apos;, чтобы получить результаты текстом.
</source>
        <translation>helvarin: the display &apos;%1&apos; does not answer (a closed virtual display or an ended remote session?); run Helvarin in a desktop session, as &apos;xvfb-run helvarin&apos;, or as &apos;helvarin --report&apos; for the results as text.
</translation>
    </message>
    <message>
        <source>не удалось записать лист установщика в &apos;%1&apos;: %2</source>
        <translation>cannot write the field sheet to &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: ожидается существующая дата ГГГГ-ММ-ДД</source>
        <translation>&apos;%1&apos;: expected a date YYYY-MM-DD that exists</translation>
    </message>
    <message>
        <source>&apos;%1&apos; требует значения</source>
        <translation>&apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; повторен: действует &apos;%2&apos;, данный последним</source>
        <translation>&apos;%1&apos; repeated: &apos;%2&apos;, given last, is in force</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: ожидается дата от %2 до %3</source>
        <translation>&apos;%1&apos;: expected a date from %2 to %3</translation>
    </message>
    <message>
        <source>не удалось вывести отчет: %1</source>
        <translation>cannot write the report: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: имя файла не в кодировке UTF-8</source>
        <translation>&apos;%1&apos;: the file name is not UTF-8</translation>
    </message>
    <message>
        <source>helvarin: окна не открываются: платформа &apos;%1&apos; не запустилась; &apos;helvarin --report&apos; выводит результаты текстом.
</source>
        <translation>helvarin: no window can be opened: the platform &apos;%1&apos; did not start; &apos;helvarin --report&apos; prints the results as text.
</translation>
    </message>
    <message>
        <source>ссылка длиннее любого состояния программы (%1 знаков, не более %2): она пропущена целиком</source>
        <translation>the link is longer than any state of the program (%1 characters, at most %2): it is left out as a whole</translation>
    </message>
    <message>
        <source>&apos;%1&apos; - это градусы и минуты; десятичные градусы записываются так: %2</source>
        <translation>&apos;%1&apos; is degrees and minutes; decimal degrees are written so: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: диапазон - C, Ku, Ka или число ГГц, записанное с точкой</source>
        <translation>&apos;%1&apos;: the band is C, Ku, Ka or a number of GHz written with a point</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: допустимые потери - от %2 до %3 дБ</source>
        <translation>&apos;%1&apos;: the acceptable loss is from %2 to %3 dB</translation>
    </message>
    <message>
        <source>3 числа E,A,D</source>
        <translation>3 numbers E,A,D</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: градусы на оборот - не меньше 0 (0 - не известно)</source>
        <translation>&apos;%1&apos;: degrees per turn are 0 or more (0: not known)</translation>
    </message>
    <message>
        <source>Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней
&lt;https://www.gnu.org/licenses/gpl.html&gt;. Это свободная программа: ее можно
изменять и распространять. Гарантий нет, насколько это допускает закон.</source>
        <translation>License GPL-3.0-or-later: GNU GPL version 3 or later
&lt;https://www.gnu.org/licenses/gpl.html&gt;. This is free software: you are free
to change and redistribute it. There is NO WARRANTY, to the extent permitted by law.</translation>
    </message>
    <message>
        <source>наименьший шаг - %1 (его же дает 0)</source>
        <translation>the smallest step is %1 (0 gives it too)</translation>
    </message>
    <message>
        <source>%1 лежит за пределами хода движков, +-%2 градуса при шаге %3</source>
        <translation>%1 lies beyond the up-downs&apos; reach of +-%2 degrees at a step of %3</translation>
    </message>
    <message>
        <source>--plot=ФАЙЛ.png</source>
        <translation>--plot=FILE.png</translation>
    </message>
    <message>
        <source>--mast-tilt=ГРАДУСЫ</source>
        <translation>--mast-tilt=DEG</translation>
    </message>
    <message>
        <source>одно число ГРАДУСЫ</source>
        <translation>one number DEG</translation>
    </message>
    <message>
        <source>--dish=МЕТРЫ</source>
        <translation>--dish=METRES</translation>
    </message>
    <message>
        <source>--band=C|Ku|Ka|ГГЦ</source>
        <translation>--band=C|Ku|Ka|GHZ</translation>
    </message>
    <message>
        <source>--loss=ДБ</source>
        <translation>--loss=DB</translation>
    </message>
    <message>
        <source>--arc=ЗАПАД,ВОСТОК</source>
        <translation>--arc=WEST,EAST</translation>
    </message>
    <message>
        <source>одно число МЕТРЫ</source>
        <translation>one number METRES</translation>
    </message>
    <message>
        <source>одно число ДБ</source>
        <translation>one number DB</translation>
    </message>
    <message>
        <source>2 долготы ЗАПАД,ВОСТОК</source>
        <translation>2 longitudes WEST,EAST</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: диаметр зеркала - число метров от %2 до %3</source>
        <translation>&apos;%1&apos;: the dish diameter is a number of metres from %2 to %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: частота - число ГГц от %2 до %3</source>
        <translation>&apos;%1&apos;: the frequency is a number of GHz from %2 to %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: концы дуги - долготы от -180 до 180 градусов</source>
        <translation>&apos;%1&apos;: the ends of the arc are longitudes from -180 to 180 degrees</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: восточный конец дуги - восточнее западного, меньше чем в 180° от него</source>
        <translation>&apos;%1&apos;: the arc&apos;s east end lies east of its west end, less than 180° from it</translation>
    </message>
    <message>
        <source>&apos;%1&apos; пропущен: ссылка знает s1, s2, s3, sat1, sat2, sat3, b, l, lat, lon, errors, reference, mast-tilt, step, thresholds, date, dish, band, loss, rates, arc и lang</source>
        <translation>&apos;%1&apos; ignored: a link takes s1, s2, s3, sat1, sat2, sat3, b, l, lat, lon, errors, reference, mast-tilt, step, thresholds, date, dish, band, loss, rates, arc and lang</translation>
    </message>
    <message>
        <source>долгота от %1 до %2 градусов, восточная положительная</source>
        <translation>the longitude lies from %1 to %2 degrees, east positive</translation>
    </message>
    <message>
        <source>широта от %1 до %2 градусов, северная положительная</source>
        <translation>the latitude lies from %1 to %2 degrees, north positive</translation>
    </message>
    <message>
        <source>у долготы и знак, и буква полушария %1: нужно что-то одно</source>
        <translation>the longitude has both a sign and the hemisphere letter %1: give one of them</translation>
    </message>
    <message>
        <source>полушарие долготы - буква В или З (E или W), а не %1</source>
        <translation>a longitude&apos;s hemisphere is the letter E or W (В or З), not %1</translation>
    </message>
    <message>
        <source>окна и рисунки недоступны: библиотеку окон &apos;%1&apos; не удалось загрузить: %2; &apos;helvarin --report&apos; выводит результаты текстом.</source>
        <translation>the windows and pictures are not available: the windows&apos; library &apos;%1&apos; could not be loaded: %2; &apos;helvarin --report&apos; prints the results as text.</translation>
    </message>
    <message>
        <source>окна и рисунки недоступны: нет библиотеки окон (%1); &apos;helvarin --report&apos; выводит результаты текстом.</source>
        <translation>the windows and pictures are not available: the windows&apos; library is missing (%1); &apos;helvarin --report&apos; prints the results as text.</translation>
    </message>
</context>
</TS>
