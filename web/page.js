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
        if (![kAnswered, kFault, kNoWire].includes(status)) {
            throw new Error(`${entry}: status ${status}`);
        }
        return { text: answer, fault: status === kFault, noWire: status === kNoWire };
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
const shown = { material: null, current: null, fault: null, diameter: null };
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
// current it is sized for), its curve, and the time to melt at the fault current. The answers
// are kept as the calculation wrote them, so that a change of language only changes words.
// The curve comes twice: its points written with "." for drawing, and its ends written with
// the page's decimal separator for the caption.
const kCurvePoints = 200;
// {materialIndex, material, sizedFor, diameter, curve, curveEnds, timeShown, fault, faultPoint}
let speed = null;
const fill = (template, values) => template.replace(/\{(\w+)\}/g, (_, key) => values[key]);

// fuse-wire's answer "0.081 s at-least beyond-range" or "does not melt" in words; "---" as is.
function timeInWords(answer) {
    if (answer === 'does not melt') return text('speed.doesNotMelt');
    const [time, unit, ...marks] = answer.split(' ');
    if (unit !== 's') return answer;
    const words = [text('speed.atLeast').replace('{time}', time)];
    if (marks.includes('beyond-range')) words.push(text('speed.beyondRange'));
    return words.join(' ');
}

function showSpeed() {
    $('speed').hidden = speed === null;
    if (speed === null) return;
    const [preece, ...ends] = speed.curveEnds;
    const caption = [
        fill(text('curve.wire'), { material: text(`material.${speed.material}`),
            diameter: speed.diameter }),
        fill(text('curve.preeceLaw'), { current: preece }),
    ];
    if (ends.length) {
        const [current, time] = ends.at(-1).split('\t');
        caption.push(fill(text('curve.adiabatic'), { current, time }));
    }
    const timeWords = speed.timeShown === null ? '?' : timeInWords(speed.timeShown);
    $('melting-time').textContent = timeWords;
    if (speed.fault !== null) {
        caption.push(fill(text('curve.faultTime'), { current: speed.fault, time: timeWords }));
    }
    const beyond = speed.faultPoint && timeBeyondDrawing(speed.faultPoint[1]);
    if (beyond === 'below') caption.push(text('curve.faultBelow'));
    if (beyond === 'above') caption.push(text('curve.faultAbove'));
    $('curve-caption').textContent = caption.join(' ');
    const [preeceValue, ...points] = speed.curve;
    drawMeltingCurve($('curve'), {
        preece: Number(preeceValue),
        points: points.map((line) => line.split('\t').map(Number)),
        fault: speed.faultPoint,
    }, {
        current: text('curve.current'), time: text('curve.time'),
        preece: fill(text('curve.preece'), { current: preece }),
        amperes: text('curve.amperes'), seconds: text('curve.seconds'),
    });
}

// The time to melt at the fault field's current. The drawing's point is the answer written
// with "." (none where the wire does not melt); beyond the time axis (1 ms to 100 s) the
// drawing marks it at the edge.
function calculateTime(call) {
    const fault = $('fault').value;
    const input = `${speed.sizedFor}\n\n${fault}`;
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
    const curve = current === null ? { noWire: true }
        : call('_page_melting_curve', current, material, kCurvePoints, 0x2e);
    speed = curve.noWire || curve.fault ? null : {
        materialIndex: material, material: checkedMaterial().value, sizedFor: current,
        diameter, curve: curve.text.split('\n'), timeShown: null, fault: null, faultPoint: null,
        curveEnds: call('_page_melting_curve', current, material, 2, decimalSeparator)
            .text.split('\n'),
    };
    if (speed && $('fault').value) calculateTime(call);
    showSpeed();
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
    radio.addEventListener('change', async () => showRatings(await calculation));
}

// An address that names a material or an input opens with them, calculated; anything it holds
// that the page does not know is left out.
const addressMaterial = radios.find((radio) => radio.value === query.get('material'));
if (addressMaterial) addressMaterial.checked = true;

calculation.then((call) => {
    showRatings(call);
    if (query.get('fault')) {
        $('fault').value = query.get('fault');
        shown.fault = $('fault').value;
    }
    if (query.get('current')) {
        $('current').value = query.get('current');
        calculateDiameter(call);
    }
    if (query.get('diameter')) {
        $('wire-diameter').value = query.get('diameter');
        calculateMeltingCurrent(call);
    }
    document.documentElement.dataset.ready = '';
    performance.mark('calculation-ready');
});

// A browser that keeps no site data refuses the worker: the page then works online only.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
