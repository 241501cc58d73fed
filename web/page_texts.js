// The page's words: one table per language, each keyed by the same names. index.html names the
// key of every text (data-text for an element's text, data-text-content for a meta element's
// content), page.js fills them in as text, and the build writes one web app manifest per table
// (write_manifests.mjs). Another language is one
// more table; a new part of the page adds its keys, prefixed with its name, to each table.
// The Russian texts are the window's captions where the window has them. The fault messages are
// the window's arithmetic faults (arithmetic_error.h) in each language; the window and fuse-wire
// keep their own, English, texts.
export const texts = {
    en: {
        'language.name': 'English',
        'language.label': 'Language:',
        'page.title': 'Fuse wire calculator',
        'page.description': 'The diameter of a fuse wire that melts at a given current, by '
            + 'Preece\'s law, for copper, aluminium, iron, tin and nickelin wire. Works offline.',
        'manifest.name': 'Fuse wire calculator',
        'manifest.short_name': 'Fuse wire',
        'manifest.description': 'The diameter of a fuse wire for its fusing current '
            + '(Preece\'s law)',
        'material.legend': 'Wire material',
        'material.copper': 'Copper',
        'material.aluminium': 'Aluminium',
        'material.iron': 'Iron',
        'material.tin': 'Tin',
        'material.nickelin': 'Nickelin (copper-nickel alloy)',
        'diameter.current': 'Fusing current (A):',
        'diameter.calculate': 'Calculate',
        'diameter.result': 'Diameter (mm):',
        'gauges.lead': 'Nearest standard wire gauges not thicker:',
        'gauges.note': 'A thinner wire melts sooner.',
        'gauges.gauge': '{name} ({diameter}\u00a0mm)',
        'gauges.none': 'none',
        'melting.title': 'Fusing current of a wire',
        'melting.diameter': 'Wire diameter (mm):',
        'melting.find': 'Find current',
        'melting.result': 'Fusing current (A):',
        'speed.title': 'How fast does it melt?',
        'speed.fault': 'Fault current (A):',
        'speed.find': 'Find time',
        'speed.result': 'Time to melt:',
        'speed.time': 'about {estimate}\u00a0s, at least {least}\u00a0s',
        'speed.doesNotMelt': 'does not melt',
        'speed.loadMelts': 'the load itself melts the wire',
        'speed.beyondRange': '(beyond the law\'s range, which ends at 10\u00a0s)',
        'speed.beyondRangeShort': '(beyond the law\'s range, which starts at 1\u00a0ms)',
        'load.current': 'Load current (A):',
        'load.find': 'Find temperature',
        'load.result': 'Wire temperature:',
        'load.temperature': '{temperature}\u00a0°C',
        'load.melts': 'it melts',
        'curve.name': 'Time-current curve of the wire',
        'curve.current': 'Current',
        'curve.time': 'Time',
        // Its two lines, beside the steady melting current's line on the drawing.
        'curve.preece': 'does not melt\nat {current}\u00a0A or below',
        // Decade labels: a unit per power of 1000, from 10^-6 up (no decimal point to write).
        'curve.amperes': ['µA', 'mA', 'A', 'kA', 'MA', 'GA'],
        'curve.seconds': ['µs', 'ms', 's'],
        'curve.wire': '{material} wire, {diameter}\u00a0mm, in air at 20\u00a0°C.',
        'curve.wireLoaded': '{material} wire, {diameter}\u00a0mm, in air at 20\u00a0°C, after a '
            + 'load of {load}\u00a0A.',
        'curve.preeceLaw': 'It does not melt at {current}\u00a0A or below, however long the '
            + 'current flows.',
        'curve.estimate': 'The solid line is the heat balance\'s estimate of the time to melt: '
            + 'it rises steeply towards that current and falls to {time}\u00a0s at '
            + '{current}\u00a0A.',
        'curve.adiabatic': 'The dotted line is the least time, heating without any loss (the '
            + 'adiabatic law): no wire melts sooner.',
        'curve.faultTime': 'At the fault current of {current}\u00a0A: {time}.',
        'curve.faultBelow': 'That is shorter than 1\u00a0ms, the shortest time drawn: an arrow '
            + 'at the drawing\'s lower edge stands for the point.',
        'curve.faultAbove': 'That is longer than 100\u00a0s, the longest time drawn: an arrow '
            + 'at the drawing\'s upper edge stands for the point.',
        'curve.longWire': 'long wire',
        'curve.between': '{length}\u00a0mm between terminals',
        'curve.length': 'The wire is {length}\u00a0mm long between terminals at '
            + '{terminals}\u00a0°C, which draw heat from it; the thin line is a long wire of the '
            + 'same diameter, which does not melt at {current}\u00a0A or below.',
        'ends.length': 'Wire length (mm):',
        'ends.apply': 'Apply length',
        'ends.terminalsSummary': 'Terminals\' temperature',
        'ends.terminals': 'Terminals (°C):',
        'ends.note': 'Empty: a long wire. Heat flows along a short wire into its terminals: it '
            + 'carries more current and runs cooler. The terminals are at the air\'s 20\u00a0°C '
            + 'unless given.',
        'profile.name': 'Temperature along the wire',
        'profile.position': 'Position (mm)',
        'profile.temperature': 'Temperature (°C)',
        'profile.melting': 'melting point {temperature}\u00a0°C',
        'profile.load': 'at the load of {load}\u00a0A',
        'profile.whenMelting': 'when the middle melts at {fault}\u00a0A',
        'profile.caption': 'The wire\'s temperature from one terminal to the other, '
            + '{length}\u00a0mm apart, the terminals at {terminals}\u00a0°C. The solid line is '
            + 'under the load of {load}\u00a0A: {temperature} in the middle, the terminals\' '
            + 'temperature at the ends.',
        'profile.captionMelting': 'The dashed line is the moment the middle reaches the melting '
            + 'point at the fault current of {fault}\u00a0A ({time}); nearer the terminals the '
            + 'wire is cooler.',
        'profile.captionLine': 'The line across is the melting point, {temperature}\u00a0°C.',
        'input.length': 'type a number above 0, such as 50 (or nothing for a long wire).',
        'input.lengthUnavailable': 'the calculation for a wire of a length could not be loaded: '
            + 'connect to the network and reload the page (until then, the wire is a long one).',
        'input.terminals': 'type a temperature between {low} and {high}, such as 20.',
        'design.title': 'Which wire carries the load and melts in time?',
        'design.load': 'Load current (A):',
        'design.fault': 'Fault current (A):',
        'design.time': 'Melts within (s):',
        'design.factor': 'Fusing factor:',
        'design.find': 'Find wires',
        'design.result': 'Wires:',
        'design.range': '{smallest} to {largest}\u00a0mm; SWG {swg}; AWG {awg}; at the load '
            + '{hot} to {cool}\u00a0°C',
        'design.tooSlow': 'none: the thinnest wire that carries the load, {diameter}\u00a0mm, '
            + 'takes about {time}\u00a0s',
        'design.neverMelts': 'none: the thinnest wire that carries the load, '
            + '{diameter}\u00a0mm, does not melt at the fault current',
        'design.beyond': 'none among the diameters the calculator gives',
        'design.others': 'Other materials that would serve: {materials}.',
        'design.noOthers': 'No other material would serve.',
        'design.note': 'Each carries the load for good with the fusing factor (its steady '
            + 'melting current is at least that many times the load; 2 is BS 3036\'s largest) '
            + 'and melts from the load\'s temperature, by the heat balance.',
        'input.positive': 'type a number above 0, such as 2.5.',
        'input.zeroOrMore': 'type a number, 0 or more, such as 2.5 (or nothing for no load).',
        'input.factor': 'type a number, 1 or more, such as 2.',
        'fault.overflow': 'Floating point overflow.',
        'fault.invalid': 'Invalid floating point operation.',
        'fault.zero': 'Division by zero.',
        'ratings.title': 'Common fuse ratings:',
        'ratings.current': 'Rating (A)',
        'ratings.diameter': 'Diameter (mm)',
        'footer.text': 'Preece\'s law, 2026. Type numbers with a full stop: 12.5. Works '
            + 'offline after the first visit.',
    },
    ru: {
        'language.name': 'Русский',
        'language.label': 'Язык:',
        'page.title': 'Расчет предохранителя',
        'page.description': 'Диаметр плавкой вставки по току срабатывания: формула Приса для '
            + 'меди, алюминия, железа, олова и никелина. Работает без сети.',
        'manifest.name': 'Расчет предохранителя',
        'manifest.short_name': 'Предохранитель',
        'manifest.description': 'Диаметр плавкой вставки по току срабатывания (формула Приса)',
        'material.legend': 'Тип провода',
        'material.copper': 'Медь',
        'material.aluminium': 'Алюминий',
        'material.iron': 'Железо',
        'material.tin': 'Олово',
        'material.nickelin': 'Никелин',
        'diameter.current': 'Ток пред. (А):',
        'diameter.calculate': 'Рассчитать',
        'diameter.result': 'Диаметр (мм):',
        'gauges.lead': 'Ближайшие калибры не толще:',
        'gauges.note': 'Тоньше провод — раньше плавится.',
        'gauges.gauge': '{name} ({diameter}\u00a0мм)',
        'gauges.none': 'нет',
        'melting.title': 'Ток плавления по диаметру',
        'melting.diameter': 'Диаметр провода (мм):',
        'melting.find': 'Найти ток',
        'melting.result': 'Ток плавления (А):',
        'speed.title': 'Как быстро плавится вставка?',
        'speed.fault': 'Ток КЗ (А):',
        'speed.find': 'Найти время',
        'speed.result': 'Время плавления:',
        'speed.time': 'около {estimate}\u00a0с, не менее {least}\u00a0с',
        'speed.doesNotMelt': 'не плавится',
        'speed.loadMelts': 'вставка плавится уже от рабочего тока',
        'speed.beyondRange': '(за пределами применимости формулы: она верна до 10\u00a0с)',
        'speed.beyondRangeShort': '(за пределами применимости формулы: она верна от 1\u00a0мс)',
        'load.current': 'Рабочий ток (А):',
        'load.find': 'Найти температуру',
        'load.result': 'Температура вставки:',
        'load.temperature': '{temperature}\u00a0°C',
        'load.melts': 'плавится',
        'curve.name': 'Время-токовая характеристика вставки',
        'curve.current': 'Ток',
        'curve.time': 'Время',
        'curve.preece': 'не плавится\nпри {current}\u00a0А и ниже',
        'curve.amperes': ['мкА', 'мА', 'А', 'кА', 'МА', 'ГА'],
        'curve.seconds': ['мкс', 'мс', 'с'],
        'curve.wire': 'Материал провода: {material}; диаметр {diameter}\u00a0мм; воздух '
            + '20\u00a0°C.',
        'curve.wireLoaded': 'Материал провода: {material}; диаметр {diameter}\u00a0мм; воздух '
            + '20\u00a0°C; до КЗ рабочий ток {load}\u00a0А.',
        'curve.preeceLaw': 'При токе {current}\u00a0А и ниже вставка не плавится, сколько бы '
            + 'он ни шел.',
        'curve.estimate': 'Сплошная линия — оценка времени плавления по тепловому балансу: '
            + 'она круто уходит вверх к этому току и опускается до {time}\u00a0с при '
            + '{current}\u00a0А.',
        'curve.adiabatic': 'Пунктир — наименьшее время, при нагреве без отдачи тепла '
            + '(адиабатический закон): быстрее вставка не плавится.',
        'curve.faultTime': 'При токе КЗ {current}\u00a0А: {time}.',
        'curve.faultBelow': 'Это меньше 1\u00a0мс, наименьшего времени на графике: точку '
            + 'заменяет стрелка у нижнего края графика.',
        'curve.faultAbove': 'Это больше 100\u00a0с, наибольшего времени на графике: точку '
            + 'заменяет стрелка у верхнего края графика.',
        'curve.longWire': 'длинная вставка',
        'curve.between': '{length}\u00a0мм между клеммами',
        'curve.length': 'Вставка длиной {length}\u00a0мм между клеммами при '
            + '{terminals}\u00a0°C, которые отводят от нее тепло; тонкая линия — длинная '
            + 'вставка того же диаметра, которая не плавится при {current}\u00a0А и ниже.',
        'ends.length': 'Длина вставки (мм):',
        'ends.apply': 'Применить длину',
        'ends.terminalsSummary': 'Температура клемм',
        'ends.terminals': 'Клеммы (°C):',
        'ends.note': 'Пусто — длинная вставка. По короткой вставке тепло уходит в клеммы: она '
            + 'выдерживает больший ток и меньше греется. Клеммы — при температуре воздуха '
            + '20\u00a0°C, если не задано иное.',
        'profile.name': 'Температура вдоль вставки',
        'profile.position': 'Расстояние (мм)',
        'profile.temperature': 'Температура (°C)',
        'profile.melting': 'плавление {temperature}\u00a0°C',
        'profile.load': 'при рабочем токе {load}\u00a0А',
        'profile.whenMelting': 'в момент плавления середины при {fault}\u00a0А',
        'profile.caption': 'Температура вставки от клеммы до клеммы ({length}\u00a0мм), клеммы '
            + 'при {terminals}\u00a0°C. Сплошная линия — при рабочем токе {load}\u00a0А: в '
            + 'середине {temperature}, у концов — температура клемм.',
        'profile.captionMelting': 'Пунктир — момент, когда середина достигает температуры '
            + 'плавления при токе КЗ {fault}\u00a0А ({time}); ближе к клеммам вставка холоднее.',
        'profile.captionLine': 'Горизонтальная линия — температура плавления, '
            + '{temperature}\u00a0°C.',
        'input.length': 'введите число больше 0, например 50 (или ничего для длинной вставки).',
        'input.lengthUnavailable': 'не удалось загрузить расчёт для вставки заданной длины: '
            + 'подключитесь к сети и обновите страницу (пока вставка считается длинной).',
        'input.terminals': 'введите температуру от {low} до {high}, например 20.',
        'design.title': 'Какая вставка выдержит рабочий ток и сгорит вовремя?',
        'design.load': 'Рабочий ток (А):',
        'design.fault': 'Ток КЗ (А):',
        'design.time': 'Сгорает за (с):',
        'design.factor': 'Коэф. плавления:',
        'design.find': 'Подобрать',
        'design.result': 'Вставки:',
        'design.range': 'от {smallest} до {largest}\u00a0мм; SWG {swg}; AWG {awg}; при рабочем '
            + 'токе от {hot} до {cool}\u00a0°C',
        'design.tooSlow': 'нет: самая тонкая вставка, выдерживающая рабочий ток '
            + '({diameter}\u00a0мм), плавится около {time}\u00a0с',
        'design.neverMelts': 'нет: самая тонкая вставка, выдерживающая рабочий ток '
            + '({diameter}\u00a0мм), не плавится при токе КЗ',
        'design.beyond': 'нет среди диаметров, которые дает расчет',
        'design.others': 'Подойдут и другие материалы: {materials}.',
        'design.noOthers': 'Другие материалы не подойдут.',
        'design.note': 'Каждая выдерживает рабочий ток сколь угодно долго с заданным '
            + 'коэффициентом плавления (ток, от которого она не плавится никогда, не меньше '
            + 'рабочего, умноженного на него; 2 — наибольший по BS 3036) и плавится от '
            + 'температуры при рабочем токе, по тепловому балансу.',
        'input.positive': 'введите число больше 0, например 2.5.',
        'input.zeroOrMore': 'введите число, 0 или больше, например 2.5 (или ничего, если '
            + 'рабочего тока нет).',
        'input.factor': 'введите число, 1 или больше, например 2.',
        'fault.overflow': 'Переполнение при вычислении с плавающей точкой.',
        'fault.invalid': 'Недопустимая операция с плавающей точкой.',
        'fault.zero': 'Деление на ноль.',
        'ratings.title': 'Обычные номиналы:',
        'ratings.current': 'Ток (А)',
        'ratings.diameter': 'Диаметр (мм)',
        'footer.text': 'Формула Приса, 2026. Число вводится с точкой: 12.5. После первого '
            + 'открытия работает без сети.',
    },
};

export const defaultLanguage = 'en';
