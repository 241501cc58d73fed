// Moves text between the page and the calculation (page_calculation.cpp, compiled to
// WebAssembly): the field's text in, the result text out. Every number shown is written by
// the calculation, with the decimal separator of the browser's language, whatever the language
// of the texts (page_texts.js). The address holds what is on the screen: the language, the
// material and the inputs calculated, so that a result can be bookmarked and sent.
import createCalculation from './page_calculation.js';
import { drawMeltingCurve, timeBeyondDrawing } from './melting_curve.js';
import { defaultLanguage, texts } from './page_texts.js';

const decimalSeparator = (() => {
    const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value.codePointAt(0) : 0x2e;
})();

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const kAnswered = 0;
const kFault = 1;
const kNoWire = 3;
const kBadLoad = 5;

const calculation = createCalculation().then((module) => {
    // Calls one entry point with `text` as its input; {text, fault}.
    return (entry, text, ...args) => {
        const bytes = encoder.encode(text);
        const at = module._page_input(bytes.length);
        // page_input may grow the module's memory, which detaches the old buffer and gives
        // HEAPU8 a new view: the view is taken only after the call.
        module.HEAPU8.set(bytes, at);
        const status = module[entry](...args);
        const size = module._page_output_size();
        const start = module._page_output();
        const answer = decoder.decode(module.HEAPU8.subarray(start, start + size));
        if (![kAnswered, kFault, kNoWire, kBadLoad].includes(status)) {
            throw new Error(`${entry}: status ${status}`);
        }
        return { text: answer, fault: status === kFault, noWire: status === kNoWire,
            badLoad: status === kBadLoad };
    };
});

const $ = (id) => document.getElementById(id);
const radios = [...document.querySelectorAll('input[name="material"]')];
const checkedMaterial = () => radios.find((radio) => radio.checked);
// The radios are in the order of the calculation's table of materials.
const selectedMaterial = () => radios.indexOf(checkedMaterial());

// The language: the address's, else the one chosen here before, else the first of the
// browser's languages that the page has, else English.
const query = new URLSearchParams(location.search);
const languageKey = 'fuse-page-language';
const hasTexts = (language) => Object.hasOwn(texts, language ?? '');
// A browser that keeps no site data (cookies blocked) refuses local storage with an exception:
// the page then works without remembering the choice.
function stored(write) {
    try {
        return write === undefined ? localStorage.getItem(languageKey)
            : localStorage.setItem(languageKey, write);
    } catch {
        return null;
    }
}
let language = [query.get('lang'), stored(),
    ...navigator.languages.map((tag) => tag.split('-')[0].toLowerCase())]
    .find(hasTexts) ?? defaultLanguage;
const text = (key) => texts[language][key];

// What the address holds besides the language, each set when its form calculates. An input
// longer than this is left out: a number's text is far shorter, and an address of megabytes is
// more than browsers keep (Chromium: 2 MB) and takes seconds to set.
const kLongestInputInAddress = 1000;
const shown = { material: null, current: null, load: null, fault: null, diameter: null,
    'design-load': null, 'design-fault': null, 'design-time': null };
function keepInAddress() {
    const params = new URLSearchParams({ lang: language });
    for (const [name, value] of Object.entries(shown)) {
        if (value !== null && value.length <= kLongestInputInAddress) params.set(name, value);
    }
    history.replaceState(null, '', `?${params}`);
}

// A gauge line is "name<TAB>diameter", or empty where every gauge of the system is thicker.
let gaugeLines = [];
function showGauges() {
    const [swg, awg] = gaugeLines.map((line) => {
        if (!line) return text('gauges.none');
        const [name, diameter] = line.split('\t');
        return text('gauges.gauge').replace('{name}', name).replace('{diameter}', diameter);
    });
    $('gauges').hidden = gaugeLines.length === 0;
    $('swg').textContent = swg ?? '';
    $('awg').textContent = awg ?? '';
}

const showRatingsTitle = () => {
    $('ratings-material').textContent = text(`material.${checkedMaterial().value}`);
};

// How fast the wire melts: the wire of the diameter last calculated (its material and the
// current it is sized for), the load flowing before a fault, the wire's temperature under it,
// its curve, and the time to melt at the fault current. The answers are kept as the
// calculation wrote them, so that a change of language only changes words. The curve comes
// twice: its points written with "." for drawing, and written with the page's decimal
// separator for the caption.
const kCurvePoints = 200;
// {materialIndex, material, sizedFor, diameter, load, temperature, curve, curveShown,
//  timeShown, fault, faultPoint}
let speed = null;
// The wires that carry a load and melt at a fault in time, as the calculation wrote them: a
// line per material, shown as the chosen material's range and gauges and the other materials
// that would serve.
let designLines = null;
// While the page opens, the curve is drawn after the address's answers (below).
let drawingDeferred = true;
const fill = (template, values) => template.replace(/\{(\w+)\}/g, (_, key) => values[key]);

// The wire's three lines for the calculation: the current it is sized for, the air (20 °C)
// and the load.
const wireInput = () => `${speed.sizedFor}\n\n${speed.load}`;

// fuse-wire's answer "0.0831 s estimate 0.081 s at-least beyond-range", "does not melt" or
// "load melts" in words; "---" as is.
function timeInWords(answer) {
    if (answer === 'does not melt') return text('speed.doesNotMelt');
    if (answer === 'load melts') return text('speed.loadMelts');
    const [estimate, unit, , least, ...marks] = answer.split(' ');
    if (unit !== 's') return answer;
    const words = [fill(text('speed.time'), { estimate, least })];
    if (marks.includes('beyond-range')) words.push(text('speed.beyondRange'));
    return words.join(' ');
}

// "84.3 C steady" or "melts" in words.
function temperatureInWords(answer) {
    if (answer === 'melts') return text('load.melts');
    const [temperature, unit] = answer.split(' ');
    return unit === 'C' ? fill(text('load.temperature'), { temperature }) : answer;
}

// The curve's text: the steady melting current, the estimate's points, an empty line, the
// least time's points; each point "current<TAB>time".
function curveLines(answer) {
    const [steady, ...rest] = answer.split('\n');
    const gap = rest.indexOf('');
    const points = (lines) => lines.map((line) => line.split('\t'));
    return { steady, estimate: points(rest.slice(0, gap)), least: points(rest.slice(gap + 1)) };
}

function showSpeed() {
    $('speed').hidden = speed === null;
    if (speed === null) return;
    $('temperature').textContent = speed.temperature === null ? '?'
        : temperatureInWords(speed.temperature);
    const timeWords = speed.timeShown === null ? '?' : timeInWords(speed.timeShown);
    $('melting-time').textContent = timeWords;
    // A load that melts the wire leaves no curve to draw.
    $('curve').parentElement.hidden = speed.curve === null;
    if (speed.curve === null) return;
    const shownCurve = curveLines(speed.curveShown);
    const caption = [
        fill(text(speed.load ? 'curve.wireLoaded' : 'curve.wire'), {
            material: text(`material.${speed.material}`), diameter: speed.diameter,
            load: speed.load }),
        fill(text('curve.preeceLaw'), { current: shownCurve.steady }),
    ];
    if (shownCurve.estimate.length) {
        const [current, time] = shownCurve.estimate.at(-1);
        caption.push(fill(text('curve.estimate'), { current, time }));
    }
    if (shownCurve.least.length) caption.push(text('curve.adiabatic'));
    if (speed.fault !== null) {
        caption.push(fill(text('curve.faultTime'), { current: speed.fault, time: timeWords }));
    }
    const beyond = speed.faultPoint && timeBeyondDrawing(speed.faultPoint[1]);
    if (beyond === 'below') caption.push(text('curve.faultBelow'));
    if (beyond === 'above') caption.push(text('curve.faultAbove'));
    $('curve-caption').textContent = caption.join(' ');
    if (drawingDeferred) return;
    const curve = curveLines(speed.curve);
    const numbers = (points) => points.map((point) => point.map(Number));
    drawMeltingCurve($('curve'), {
        preece: Number(curve.steady),
        points: numbers(curve.estimate),
        least: numbers(curve.least),
        fault: speed.faultPoint,
    }, {
        current: text('curve.current'), time: text('curve.time'),
        preece: fill(text('curve.preece'), { current: shownCurve.steady }),
        amperes: text('curve.amperes'), seconds: text('curve.seconds'),
    });
}

// The time to melt at the fault field's current, from the load's temperature. The drawing's
// point is the estimate written with "." (none where the wire does not melt); beyond the time
// axis (1 ms to 100 s) the drawing marks it at the edge.
function calculateTime(call) {
    const fault = $('fault').value;
    const input = `${wireInput()}\n${fault}`;
    const answer = call('_page_time_to_melt', input, speed.materialIndex, decimalSeparator);
    $('fault-fault').textContent = answer.fault ? answer.text : '';
    if (answer.fault) return;
    const [seconds, unit] = call('_page_time_to_melt', input, speed.materialIndex, 0x2e)
        .text.split(' ');
    speed.timeShown = answer.text;
    speed.fault = answer.text === '---' ? null : fault;
    speed.faultPoint = unit === 's' ? [Number(fault), Number(seconds)] : null;
    shown.fault = fault;
}

// The wire's temperature under the load field's current; a load that is not a current shows
// "---" and the wire keeps the load it had.
function calculateTemperature(call) {
    const load = $('load').value;
    const answer = call('_page_temperature', `${speed.sizedFor}\n\n${load}`,
        speed.materialIndex, decimalSeparator);
    if (answer.fault || answer.badLoad) {
        speed.temperature = answer.badLoad ? '---' : speed.temperature;
        return;
    }
    speed.load = load;
    speed.temperature = answer.text;
    shown.load = load;
    drawWire(call);
}

// The curve of the wire from the load's temperature, and the time at the fault field's
// current.
function drawWire(call) {
    const curve = call('_page_melting_curve', wireInput(), speed.materialIndex, kCurvePoints,
        0x2e).text;
    const loadMelts = curve === 'load melts';
    speed.curve = loadMelts ? null : curve;
    speed.curveShown = loadMelts ? null : call('_page_melting_curve', wireInput(),
        speed.materialIndex, 2, decimalSeparator).text;
    if ($('fault').value) calculateTime(call);
}

const languageButtons = Object.keys(texts).map((code) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.lang = code;
    button.textContent = texts[code]['language.name'];
    button.addEventListener('click', () => {
        language = code;
        stored(code);
        showTexts();
        keepInAddress();
    });
    return button;
});
$('languages').append(...languageButtons);
$('languages').hidden = false;

function showTexts() {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-text]')) {
        element.textContent = text(element.dataset.text);
    }
    for (const element of document.querySelectorAll('[data-text-content]')) {
        element.content = text(element.dataset.textContent);
    }
    document.querySelector('link[rel="manifest"]').href = `manifest.${language}.webmanifest`;
    for (const button of languageButtons) {
        button.setAttribute('aria-pressed', String(button.lang === language));
    }
    showGauges();
    showRatingsTitle();
    showSpeed();
    showDesign();
}
showTexts();


// A fault leaves the previous result where it is, as the window's report does.
function show(answer, result, fault) {
    if (answer.fault) {
        fault.textContent = answer.text;
    } else {
        fault.textContent = '';
        result.textContent = answer.text;
    }
}

// A fault's message speaks of one input and stands beside one answer: it goes as soon as the
// user changes that input (its field, or the material its calculation took), as well as when
// another answer takes the place of the one it stood beside.
function goesWithInput(message, ...inputs) {
    for (const input of inputs) {
        input.addEventListener('input', () => { message.textContent = ''; });
    }
}
goesWithInput($('diameter-fault'), $('current'), ...radios);
goesWithInput($('current-fault'), $('wire-diameter'), ...radios);
goesWithInput($('fault-fault'), $('fault'));

function calculateDiameter(call) {
    const current = $('current').value;
    const answer = call('_page_diameter', current, selectedMaterial(), decimalSeparator);
    const [diameter, ...gauges] = answer.text.split('\n');
    show({ ...answer, text: diameter }, $('diameter'), $('diameter-fault'));
    if (!answer.fault) {
        gaugeLines = gauges;
        showGauges();
        // Only a text that gives a diameter has gauge lines, and only it gives a wire: an input
        // of megabytes is not passed in again.
        findWire(call, gauges.length ? current : null, diameter);
    }
    shown.material = checkedMaterial().value;
    shown.current = current;
    keepInAddress();
}

// The wire of a diameter just calculated, and its time to melt at the fault field's current;
// none for a current that gives no diameter.
function findWire(call, current, diameter) {
    const material = selectedMaterial();
    const temperature = current === null ? { noWire: true }
        : call('_page_temperature', `${current}\n\n${$('load').value}`, material,
            decimalSeparator);
    const load = temperature.badLoad ? '' : $('load').value;
    const wire = temperature.badLoad
        ? call('_page_temperature', `${current}\n\n`, material, decimalSeparator) : temperature;
    speed = wire.noWire || wire.fault ? null : {
        materialIndex: material, material: checkedMaterial().value, sizedFor: current,
        diameter, load, temperature: temperature.badLoad ? '---' : wire.text, curve: null,
        curveShown: null, timeShown: null, fault: null, faultPoint: null,
    };
    // A new wire, or none: the time of the last one goes, with its fault current and message.
    $('fault-fault').textContent = '';
    if (speed) {
        shown.fault = null;
        shown.load = load || null;
        drawWire(call);
    }
    showSpeed();
}

function calculateLoad(call) {
    calculateTemperature(call);
    showSpeed();
    keepInAddress();
}

function calculateFaultTime(call) {
    calculateTime(call);
    showSpeed();
    keepInAddress();
}

function calculateMeltingCurrent(call) {
    const diameter = $('wire-diameter').value;
    const answer = call('_page_melting_current', diameter, selectedMaterial(), decimalSeparator);
    show(answer, $('melting-current'), $('current-fault'));
    shown.material = checkedMaterial().value;
    shown.diameter = diameter;
    keepInAddress();
}

function onSubmit(form, handler) {
    form.addEventListener('submit', async (event) => {
        event.preventDefault();
        handler(await calculation);
    });
}
onSubmit($('diameter-form'), calculateDiameter);
onSubmit($('current-form'), calculateMeltingCurrent);
onSubmit($('fault-form'), calculateFaultTime);
onSubmit($('load-form'), calculateLoad);
onSubmit($('design-form'), calculateDesign);

// "0.25 0.26 mm SWG 33 AWG 30 load-temperature 84.3 75.6 C", "none too-slow 0.25 mm 0.072 s",
// "none never-melts 0.25 mm", "none beyond" in words; "---" as is.
function designInWords(line) {
    const fields = line.split(' ');
    if (fields[0] === 'none') {
        const [, why, diameter, , time] = fields;
        if (why === 'too-slow') return fill(text('design.tooSlow'), { diameter, time });
        if (why === 'never-melts') return fill(text('design.neverMelts'), { diameter });
        return text('design.beyond');
    }
    if (fields[2] !== 'mm') return line;
    const awg = fields.indexOf('AWG');
    const end = fields.indexOf('load-temperature');
    const gauges = (names) => (names[0] === 'none' ? text('gauges.none') : names.join(', '));
    return fill(text('design.range'), {
        smallest: fields[0], largest: fields[1], swg: gauges(fields.slice(4, awg)),
        awg: gauges(fields.slice(awg + 1, end)), hot: fields[end + 1], cool: fields[end + 2] });
}

function showDesign() {
    if (designLines === null) return;
    const index = selectedMaterial();
    $('design-wires').textContent = designInWords(designLines[index]);
    const others = radios.filter((_, i) => i !== index && designLines[i].endsWith(' C'))
        .map((radio) => text(`material.${radio.value}`).toLowerCase());
    $('design-others').textContent = designLines[index] === '---' ? ''
        : others.length ? fill(text('design.others'), { materials: others.join(', ') })
            : text('design.noOthers');
}

function calculateDesign(call) {
    const fields = ['design-load', 'design-fault', 'design-time'];
    const input = `\n${fields.map((id) => $(id).value).join('\n')}`;
    designLines = call('_page_design', input, selectedMaterial(), decimalSeparator).text
        .split('\n');
    showDesign();
    for (const id of fields) shown[id] = $(id).value;
    shown.material = checkedMaterial().value;
    keepInAddress();
}

function showRatings(call) {
    showRatingsTitle();
    const rows = call('_page_ratings', '', selectedMaterial(), decimalSeparator).text
        .split('\n').filter((line) => line).map((line) => {
            const row = document.createElement('tr');
            for (const cell of line.split('\t')) {
                row.appendChild(document.createElement('td')).textContent = cell;
            }
            return row;
        });
    document.querySelector('#ratings tbody').replaceChildren(...rows);
}

for (const radio of radios) {
    radio.addEventListener('change', async () => {
        showRatings(await calculation);
        showDesign();
    });
}

// An address that names a material or an input opens with them, calculated; anything it holds
// that the page does not know is left out.
const addressMaterial = radios.find((radio) => radio.value === query.get('material'));
if (addressMaterial) addressMaterial.checked = true;

// The page answers first: the wire's curve and the ratings table, further down, are drawn after
// the address's answers, in a task of their own, and the document is marked ready when they are
// there.
calculation.then((call) => {
    for (const id of ['fault', 'load']) {
        if (query.get(id)) {
            $(id).value = query.get(id);
            shown[id] = $(id).value;
        }
    }
    if (query.get('current')) {
        $('current').value = query.get('current');
        calculateDiameter(call);
    }
    if (['design-load', 'design-fault', 'design-time'].some((id) => query.get(id))) {
        for (const id of ['design-load', 'design-fault', 'design-time']) {
            $(id).value = query.get(id) ?? '';
        }
        calculateDesign(call);
    }
    if (query.get('diameter')) {
        $('wire-diameter').value = query.get('diameter');
        calculateMeltingCurrent(call);
    }
    performance.mark('calculation-ready');
    setTimeout(() => {
        drawingDeferred = false;
        showSpeed();
        showRatings(call);
        document.documentElement.dataset.ready = '';
    });
});

// A browser that keeps no site data refuses the worker: the page then works online only.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
