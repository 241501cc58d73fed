// The page's words: one table per language, each keyed by the same names. index.html names the
// key of every text (data-text for an element's text, data-text-content for a meta element's
// content), page.js fills them in as text, and the build writes one web app manifest per table
// (write_manifests.mjs). Another language is one
// more table; a new part of the page adds its keys, prefixed with its name, to each table.
// The Russian texts are the window's captions where the window has them; the fault messages
// are not here, since the page shows the window's own (English) messages in every language.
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
        'gauges.gauge': '{name} ({diameter} mm)',
        'gauges.none': 'none',
        'melting.title': 'Fusing current of a wire',
        'melting.diameter': 'Wire diameter (mm):',
        'melting.find': 'Find current',
        'melting.result': 'Fusing current (A):',
        'speed.title': 'How fast does it melt?',
        'speed.fault': 'Fault current (A):',
        'speed.find': 'Find time',
        'speed.result': 'Time to melt:',
        'speed.atLeast': 'at least {time}\u00a0s',
        'speed.doesNotMelt': 'does not melt',
        'speed.beyondRange': '(beyond the law\'s range, which ends at 10\u00a0s)',
        'curve.name': 'Time-current curve of the wire',
        'curve.current': 'Current',
        'curve.time': 'Time',
        // Its two lines, beside Preece's line on the drawing.
        'curve.preece': 'does not melt\nat {current}\u00a0A or below',
        // Decade labels: a unit per power of 1000, from 10^-6 up (no decimal point to write).
        'curve.amperes': ['µA', 'mA', 'A', 'kA', 'MA', 'GA'],
        'curve.seconds': ['µs', 'ms', 's'],
        'curve.wire': '{material} wire, {diameter}\u00a0mm, starting at 20\u00a0°C.',
        'curve.preeceLaw': 'By Preece\'s law it does not melt at {current}\u00a0A or below.',
        'curve.adiabatic': 'Above that, it melts no sooner than heating without loss allows '
            + '(the adiabatic law): the curve falls to {time}\u00a0s at {current}\u00a0A.',
        'curve.faultTime': 'At the fault current of {current}\u00a0A: {time}.',
        'curve.faultBelow': 'That is shorter than 1\u00a0ms, the shortest time drawn: an arrow '
            + 'at the drawing\'s lower edge stands for the point.',
        'curve.faultAbove': 'That is longer than 100\u00a0s, the longest time drawn: an arrow '
            + 'at the drawing\'s upper edge stands for the point.',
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
        'gauges.gauge': '{name} ({diameter} мм)',
        'gauges.none': 'нет',
        'melting.title': 'Ток плавления по диаметру',
        'melting.diameter': 'Диаметр провода (мм):',
        'melting.find': 'Найти ток',
        'melting.result': 'Ток плавления (А):',
        'speed.title': 'Как быстро плавится вставка?',
        'speed.fault': 'Ток КЗ (А):',
        'speed.find': 'Найти время',
        'speed.result': 'Время плавления:',
        'speed.atLeast': 'не менее {time}\u00a0с',
        'speed.doesNotMelt': 'не плавится',
        'speed.beyondRange': '(за пределами применимости формулы: она верна до 10\u00a0с)',
        'curve.name': 'Время-токовая характеристика вставки',
        'curve.current': 'Ток',
        'curve.time': 'Время',
        'curve.preece': 'не плавится\nпри {current}\u00a0А и ниже',
        'curve.amperes': ['мкА', 'мА', 'А', 'кА', 'МА', 'ГА'],
        'curve.seconds': ['мкс', 'мс', 'с'],
        'curve.wire': 'Материал провода: {material}; диаметр {diameter}\u00a0мм; начальная '
            + 'температура 20\u00a0°C.',
        'curve.preeceLaw': 'По формуле Приса при токе {current}\u00a0А и ниже вставка не '
            + 'плавится.',
        'curve.adiabatic': 'При большем токе вставка плавится не быстрее, чем при нагреве без '
            + 'отдачи тепла (адиабатический закон): кривая опускается до {time}\u00a0с при '
            + '{current}\u00a0А.',
        'curve.faultTime': 'При токе КЗ {current}\u00a0А: {time}.',
        'curve.faultBelow': 'Это меньше 1\u00a0мс, наименьшего времени на графике: точку '
            + 'заменяет стрелка у нижнего края графика.',
        'curve.faultAbove': 'Это больше 100\u00a0с, наибольшего времени на графике: точку '
            + 'заменяет стрелка у верхнего края графика.',
        'ratings.title': 'Обычные номиналы:',
        'ratings.current': 'Ток (А)',
        'ratings.diameter': 'Диаметр (мм)',
        'footer.text': 'Формула Приса, 2026. Число вводится с точкой: 12.5. После первого '
            + 'открытия работает без сети.',
    },
};

export const defaultLanguage = 'en';
