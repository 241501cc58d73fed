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
const kBadNumber = 6;
const kBadLength = 7;
const kBadTerminals = 8;

// Calls one entry point of `module` with `text` as its input; {text} and its status as flags.
const callerOf = (module) => (entry, text, ...args) => {
    const bytes = encoder.encode(text);
    const at = module._page_input(bytes.length);
    // page_input may grow the module's memory, which detaches the old buffer and gives
    // HEAPU8 a new view: the view is taken only after the call.
    module.HEAPU8.set(bytes, at);
    const status = module[entry](...args);
    const size = module._page_output_size();
    const start = module._page_output();
    const answer = decoder.decode(module.HEAPU8.subarray(start, start + size));
    if (![kAnswered, kFault, kNoWire, kBadLoad, kBadNumber, kBadLength, kBadTerminals]
        .includes(status)) {
        throw new Error(`${entry}: status ${status}`);
    }
    return { text: answer, fault: status === kFault, noWire: status === kNoWire,
        badLoad: status === kBadLoad, badNumber: status === kBadNumber,
        badEnds: status === kBadLength || status === kBadTerminals };
};

// The calculation: the module loaded at once answers everything but a wire with a length
// between its terminals, which it leaves to the larger module loaded the first time a length
// is entered (most visits never enter one). That one answers everything, and is used for all
// answers once it is there. Where it cannot be loaded (offline, before it was ever used
// online), the length's field says so and the wire is a long one. The browser keeps a module
// that failed to load as failed: a reload tries again.
const calculation = createCalculation().then(callerOf);
// The drawing of the temperature along the wire, which only a length shows, comes with it: a
// file fewer for the first visit, whose requests over a slow network wait for each other.
let lengthCalculation = null;
let lengthUnavailable = false;
let drawWireProfile = null;
const withLength = () => (lengthCalculation ??= Promise.all([
    import('./page_calculation_length.js').then((module) => module.default()),
    import('./wire_profile.js')])
    .then(([module, drawing]) => {
        drawWireProfile = drawing.drawWireProfile;
        return callerOf(module);
    })
    .catch((error) => {
        lengthCalculation = null;
        throw error;
    }));

// The calculation for the length field's text. The page is marked busy (aria-busy) while the
// larger module loads, until the answer that waits for it is shown.
let loading = 0;
function calculationNow() {
    return !lengthCalculation && !$('length').value ? calculation : calculationWithLength();
}

async function calculationWithLength() {
    document.querySelector('main').setAttribute('aria-busy', 'true');
    ++loading;
    try {
        const call = await withLength();
        lengthUnavailable = false;
        return call;
    } catch {
        lengthUnavailable = true;
        return calculation;
    } finally {
        if (--loading === 0) document.querySelector('main').removeAttribute('aria-busy');
    }
}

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
    'design-load': null, 'design-fault': null, 'design-time': null, 'design-factor': null,
    length: null, terminals: null };
function keepInAddress() {
    const params = new URLSearchParams({ lang: language });
    for (const [name, value] of Object.entries(shown)) {
        if (value !== null && value.length <= kLongestInputInAddress) params.set(name, value);
    }
    history.replaceState(null, '', `?${params}`);
}

// The messages under the forms: an arithmetic fault's (the window's message, in the page's
// words) or a field's that does not hold what it takes. Each is kept as a function that writes
// it in the page's language, with the fields it speaks of, which are marked invalid meanwhile.
const messages = new Map();
// The window's fault messages, as the calculation writes them, and their keys in the texts.
const faultKeys = { 'Floating point overflow.': 'fault.overflow',
    'Invalid floating point operation.': 'fault.invalid', 'Division by zero.': 'fault.zero' };
const faultWords = (message) => (Object.hasOwn(faultKeys, message) ? text(faultKeys[message])
    : message);

function showMessage(id) {
    const message = messages.get(id);
    $(id).textContent = message ? message.words() : '';
}

function say(id, words, ...fields) {
    unsay(id);
    messages.set(id, { words, fields });
    for (const field of fields) field.setAttribute('aria-invalid', 'true');
    showMessage(id);
}

function unsay(id) {
    for (const field of messages.get(id)?.fields ?? []) field.removeAttribute('aria-invalid');
    messages.delete(id);
    showMessage(id);
}

// A field's message: its label and what it takes, such as "Load current (A): type a number
// above 0, such as 2.5."
const fieldWords = (field, rule) => `${$(field).labels[0].textContent} ${text(rule)}`;

// A number that has a minus (its exponent's, "1.93E-7", or its sign's) is kept on one line: a
// browser breaks a line after a hyphen-minus, which would leave "1.93E-" on one line and "7 s",
// another number, on the next. A number and its unit are joined by a no-break space in the
// texts. Longer than any number the calculation writes, a number typed in may be hundreds of
// digits long, and breaks where it must.
const kLongestUnbroken = 20;
function showWords(element, words) {
    element.replaceChildren(...words.split(/([^\s()]*-\d[^\s()]*)/).map((part, i) => {
        if (i % 2 === 0 || part.length > kLongestUnbroken) return part;
        const number = document.createElement('span');
        number.className = 'number';
        number.textContent = part;
        return number;
    }));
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
    showWords($('swg'), swg ?? '');
    showWords($('awg'), awg ?? '');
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
const kProfilePoints = 101;
// {materialIndex, material, sizedFor, diameter, load, temperature, curve, curveShown, rise,
//  timeShown, timePlain, fault, faultPoint, and with a length: longCurve, longShown, longRise
//  (the long wire's, as curve, curveShown and rise) and profile}
let speed = null;
// The wire's ends that the heat balance's answers take, as the length's form last took them:
// the length's and the terminals' texts, '' for none (a long wire; the air's temperature).
let ends = { length: '', terminals: '' };
// The wires that carry a load and melt at a fault in time, as the calculation wrote them: a
// line per material, shown as the chosen material's range and gauges and the other materials
// that would serve.
let designLines = null;
// While the page opens, the curve is drawn after the address's answers (below).
let drawingDeferred = true;
const fill = (template, values) => template.replace(/\{(\w+)\}/g, (_, key) => values[key]);

// The wire's lines for the calculation: the current it is sized for, the air (20 °C), the
// load, the question (`asked`), and its ends (`wireEnds`; none, a long wire).
const wireInput = (asked = '', wireEnds = ends) =>
    `${speed.sizedFor}\n\n${speed.load}\n${asked}\n${wireEnds.length}\n${wireEnds.terminals}`;
const longWire = { length: '', terminals: '' };

// fuse-wire's answer "0.0831 s estimate 0.081 s at-least beyond-range", "does not melt" or
// "load melts" in words; "---" as is. `plain` is the same answer written with ".": a least time
// beyond the law's range (1 ms to 10 s) lies below it or above it, and the words name that end
// (the two ends lie four decades apart, so the middle, 0.1 s, tells them apart whatever the
// rounding of the time's three digits).
function timeInWords(answer, plain) {
    if (answer === 'does not melt') return text('speed.doesNotMelt');
    if (answer === 'load melts') return text('speed.loadMelts');
    const [estimate, unit, , least, ...marks] = answer.split(' ');
    if (unit !== 's') return answer;
    const words = [fill(text('speed.time'), { estimate, least })];
    if (marks.includes('beyond-range')) {
        const below = Number(plain.split(' ')[3]) < 0.1;
        words.push(text(below ? 'speed.beyondRangeShort' : 'speed.beyondRange'));
    }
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
    showWords($('temperature'), speed.temperature === null ? '?'
        : temperatureInWords(speed.temperature));
    const timeWords = speed.timeShown === null ? '?'
        : timeInWords(speed.timeShown, speed.timePlain);
    showWords($('melting-time'), timeWords);
    // A load that melts the wire leaves no curve to draw, nor any temperature along it.
    $('curve').parentElement.hidden = speed.curve === null;
    if (speed.curve === null) {
        $('profile-figure').hidden = true;
        return;
    }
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
    const between = speed.longShown !== null;
    const terminals = speed.ends.terminals || '20';
    if (between) {
        caption.push(fill(text('curve.length'), { length: speed.ends.length, terminals,
            current: curveLines(speed.longShown).steady }));
        $('legend-between').textContent = fill(text('curve.between'),
            { length: speed.ends.length });
    }
    $('curve-legend').hidden = !between;
    if (speed.fault !== null) {
        caption.push(fill(text('curve.faultTime'), { current: speed.fault, time: timeWords }));
    }
    const beyond = speed.faultPoint && timeBeyondDrawing(speed.faultPoint[1]);
    if (beyond === 'below') caption.push(text('curve.faultBelow'));
    if (beyond === 'above') caption.push(text('curve.faultAbove'));
    showWords($('curve-caption'), caption.join(' '));
    showProfileWords(timeWords);
    if (drawingDeferred) return;
    const curve = curveLines(speed.curve);
    const numbers = (points) => points.map((point) => point.map(Number));
    // The rise's points lie between the estimate's first two.
    const estimate = (rise, points) => numbers([...rise, ...points]).sort((a, b) => a[0] - b[0]);
    drawMeltingCurve($('curve'), {
        preece: Number(curve.steady),
        points: estimate(speed.rise, curve.estimate),
        least: numbers(curve.least),
        fault: speed.faultPoint,
        longWire: between ? estimate(speed.longRise, curveLines(speed.longCurve).estimate)
            : undefined,
    }, {
        current: text('curve.current'), time: text('curve.time'),
        preece: fill(text('curve.preece'), { current: shownCurve.steady }),
        amperes: text('curve.amperes'), seconds: text('curve.seconds'),
    });
    drawProfile();
}

// The profile's text, as page_profile writes it: [melting point for placing, its text], the
// profile under the load and the one when the middle melts, each [°C...] (maybe empty).
function profileLines(answer) {
    const [melting, load, whenMelting] = answer.split('\n');
    const values = (line) => (line ? line.split('\t').map(Number) : []);
    return { melting: melting.split('\t'), load: values(load), whenMelting: values(whenMelting) };
}

// With a length, the words beside the wire's temperature along it: its legend and its caption,
// the time to melt in `timeWords`.
function showProfileWords(timeWords) {
    const profile = speed.profile === null ? null : profileLines(speed.profile);
    $('profile-figure').hidden = profile === null || profile.load.length === 0;
    if ($('profile-figure').hidden) return;
    const load = speed.load || '0';
    const melting = profile.melting[1];
    const melts = profile.whenMelting.length > 0;
    $('legend-load').textContent = fill(text('profile.load'), { load });
    $('legend-melting-item').hidden = !melts;
    $('legend-melting').textContent = fill(text('profile.whenMelting'), { fault: speed.fault });
    const caption = [fill(text('profile.caption'), { length: speed.ends.length,
        terminals: speed.ends.terminals || '20', load,
        temperature: temperatureInWords(speed.temperature) })];
    if (melts) {
        caption.push(fill(text('profile.captionMelting'), { fault: speed.fault,
            time: timeWords }));
    }
    caption.push(fill(text('profile.captionLine'), { temperature: melting }));
    showWords($('profile-caption'), caption.join(' '));
}

function drawProfile() {
    if ($('profile-figure').hidden) return;
    const profile = profileLines(speed.profile);
    drawWireProfile($('profile'), {
        length: Number(speed.ends.length), melting: [Number(profile.melting[0])],
        load: profile.load, whenMelting: profile.whenMelting,
    }, {
        position: text('profile.position'), temperature: text('profile.temperature'),
        melting: fill(text('profile.melting'), { temperature: profile.melting[1] }),
        separator: String.fromCodePoint(decimalSeparator),
    });
}

// The time to melt at the fault field's current, from the load's temperature. The drawing's
// point is the estimate written with "." (none where the wire does not melt); beyond the time
// axis (1 ms to 100 s) the drawing marks it at the edge. A fault leaves the previous time where
// it is; a fault current that is not a current shows "---" and says what the field takes.
function calculateTime(call) {
    const fault = $('fault').value;
    const input = wireInput(fault);
    const answer = call('_page_time_to_melt', input, speed.materialIndex, decimalSeparator);
    shown.fault = fault;
    if (answer.fault) {
        say('fault-fault', () => faultWords(answer.text), $('fault'));
        return;
    }
    if (answer.text === '---') {
        say('fault-fault', () => fieldWords('fault', 'input.positive'), $('fault'));
    } else {
        unsay('fault-fault');
    }
    const plain = call('_page_time_to_melt', input, speed.materialIndex, 0x2e).text;
    const [seconds, unit] = plain.split(' ');
    speed.timeShown = answer.text;
    speed.timePlain = plain;
    speed.fault = answer.text === '---' ? null : fault;
    speed.faultPoint = unit === 's' ? [Number(fault), Number(seconds)] : null;
    findProfile(call);
}

// With a length, the wire's temperature along it under the load, and when the middle melts at
// the fault field's current.
function findProfile(call) {
    speed.profile = !speed.ends.length || speed.curve === null ? null
        : call('_page_profile', wireInput(speed.fault ?? ''), speed.materialIndex,
            kProfilePoints, decimalSeparator).text;
}

// The load's message, when the load field holds no load the wire can take: a fault's, or what
// the field takes.
function sayOfLoad(answer) {
    if (answer.fault) {
        say('load-fault', () => faultWords(answer.text), $('load'));
    } else if (answer.badLoad) {
        say('load-fault', () => fieldWords('load', 'input.zeroOrMore'), $('load'));
    } else {
        unsay('load-fault');
    }
}

// The wire's temperature under the load field's current. A fault leaves the previous answers
// where they are; a load that is not a current shows "---", and the wire then carries none:
// its curve and time are those from the air's temperature, as the caption says.
function calculateTemperature(call) {
    const load = $('load').value;
    const answer = call('_page_temperature',
        `${speed.sizedFor}\n\n${load}\n\n${ends.length}\n${ends.terminals}`,
        speed.materialIndex, decimalSeparator);
    sayOfLoad(answer);
    shown.load = load;
    if (answer.fault) return;
    speed.load = answer.badLoad ? '' : load;
    speed.temperature = answer.badLoad ? '---' : answer.text;
    drawWire(call);
}

// The curve of the wire from the load's temperature, and the time at the fault field's
// current.
function drawWire(call) {
    speed.ends = ends;
    // The curve of the wire with its ends, then (with a length) the long wire's beside it.
    const curveOf = (wireEnds) => {
        const curve = call('_page_melting_curve', wireInput('', wireEnds), speed.materialIndex,
            kCurvePoints, 0x2e).text;
        if (curve === 'load melts') return [null, null, []];
        const rise = call('_page_melting_rise', wireInput('', wireEnds), speed.materialIndex,
            0x2e);
        return [curve, call('_page_melting_curve', wireInput('', wireEnds), speed.materialIndex,
            2, decimalSeparator).text, rise.fault || !rise.text ? []
            : rise.text.split('\n').map((line) => line.split('\t'))];
    };
    [speed.curve, speed.curveShown, speed.rise] = curveOf(ends);
    [speed.longCurve, speed.longShown, speed.longRise] = ends.length && speed.curve !== null
        ? curveOf(longWire) : [null, null, []];
    if ($('fault').value) {
        calculateTime(call);
    } else {
        findProfile(call);
    }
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
    for (const id of messages.keys()) showMessage(id);
    showGauges();
    showRatingsTitle();
    showSpeed();
    showDesign();
}
showTexts();


// A fault leaves the previous result where it is, as the window's report does.
function show(answer, result, message) {
    if (answer.fault) {
        say(message, () => faultWords(answer.text));
    } else {
        unsay(message);
        result.textContent = answer.text;
    }
}

// A fault's message speaks of one input and stands beside one answer: it goes as soon as the
// user changes that input (its field, or the material its calculation took), as well as when
// another answer takes the place of the one it stood beside.
function goesWithInput(message, ...inputs) {
    for (const input of inputs) input.addEventListener('input', () => unsay(message));
}
const designFields = ['design-load', 'design-fault', 'design-time', 'design-factor'];
goesWithInput('diameter-fault', $('current'), ...radios);
goesWithInput('current-fault', $('wire-diameter'), ...radios);
goesWithInput('fault-fault', $('fault'));
goesWithInput('load-fault', $('load'));
goesWithInput('wires-fault', ...designFields.map($));
goesWithInput('ends-fault', $('length'), $('terminals'));

// The length's and the terminals' fields as the heat balance's answers take them, checked (the
// terminals against the chosen material); a field that holds what a wire cannot have says so,
// and the wire is then a long one, as a load that is not a current leaves the wire with none.
// Whatever answers are shown follow a change: the wire's, and the design's.
function applyEnds(call, { design = true } = {}) {
    const length = $('length').value;
    const terminals = $('terminals').value;
    shown.length = length || null;
    shown.terminals = terminals || null;
    const wrong = [];
    if (length) {
        const answer = call('_page_check_number', length, 0, 1);
        if (answer.fault || answer.badNumber) {
            wrong.push(['length', () => fieldWords('length', 'input.length')]);
        } else if (lengthUnavailable) {
            wrong.push(['length', () => fieldWords('length', 'input.lengthUnavailable')]);
        }
    }
    if (terminals) {
        const answer = call('_page_check_temperature', terminals, selectedMaterial());
        if (answer.badEnds) {
            const [low, high] = answer.text.split('\t');
            wrong.push(['terminals', () => `${$('terminals').labels[0].textContent} `
                + fill(text('input.terminals'), { low, high })]);
            $('terminals-details').open = true;
        }
    }
    if (wrong.length) {
        say('ends-fault', () => wrong.map(([, words]) => words()).join('\n'),
            ...wrong.map(([id]) => $(id)));
    } else {
        unsay('ends-fault');
    }
    const applied = wrong.length ? { length: '', terminals: '' } : { length, terminals };
    if (applied.length === ends.length && applied.terminals === ends.terminals) return;
    ends = applied;
    if (speed) {
        calculateTemperature(call);
        showSpeed();
    }
    if (design && designLines !== null && designFields.some((id) => shown[id])) {
        calculateDesign(call);
    }
}

function calculateEnds(call) {
    applyEnds(call);
    keepInAddress();
}

function calculateDiameter(call) {
    applyEnds(call);
    const current = $('current').value;
    const answer = call('_page_diameter', current, selectedMaterial(), decimalSeparator);
    const [diameter, ...gauges] = answer.text.split('\n');
    show({ ...answer, text: diameter }, $('diameter'), 'diameter-fault');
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
// none for a current that gives no diameter. A load field that holds no load the wire can take
// (a fault, or not a current) says so, and the wire carries none.
function findWire(call, current, diameter) {
    const material = selectedMaterial();
    const load = $('load').value;
    const wireEnds = `\n${ends.length}\n${ends.terminals}`;
    const wire = current === null ? { noWire: true }
        : call('_page_temperature', `${current}\n\n\n${wireEnds}`, material, decimalSeparator);
    const loaded = wire.noWire || wire.fault || wire.badEnds || !load ? wire
        : call('_page_temperature', `${current}\n\n${load}\n${wireEnds}`, material,
            decimalSeparator);
    const taken = !loaded.fault && !loaded.badLoad;
    speed = wire.noWire || wire.fault || wire.badEnds ? null : {
        materialIndex: material, material: checkedMaterial().value, sizedFor: current,
        diameter, load: taken ? load : '', temperature: taken ? loaded.text
            : loaded.badLoad ? '---' : null,
        curve: null, curveShown: null, rise: [], timeShown: null, timePlain: null, fault: null,
        faultPoint: null, ends, longCurve: null, longShown: null, longRise: [], profile: null,
    };
    // A new wire, or none: the time of the last one goes, with its fault current and message.
    unsay('fault-fault');
    if (speed) {
        sayOfLoad(loaded);
        shown.fault = null;
        shown.load = load || null;
        drawWire(call);
    } else {
        unsay('load-fault');
    }
    showSpeed();
}

function calculateLoad(call) {
    applyEnds(call);
    calculateTemperature(call);
    showSpeed();
    keepInAddress();
}

function calculateFaultTime(call) {
    applyEnds(call);
    calculateTime(call);
    showSpeed();
    keepInAddress();
}

function calculateMeltingCurrent(call) {
    const diameter = $('wire-diameter').value;
    const answer = call('_page_melting_current', diameter, selectedMaterial(), decimalSeparator);
    show(answer, $('melting-current'), 'current-fault');
    shown.material = checkedMaterial().value;
    shown.diameter = diameter;
    keepInAddress();
}

function onSubmit(form, handler) {
    form.addEventListener('submit', async (event) => {
        event.preventDefault();
        handler(await calculationNow());
    });
}
onSubmit($('diameter-form'), calculateDiameter);
onSubmit($('current-form'), calculateMeltingCurrent);
onSubmit($('fault-form'), calculateFaultTime);
onSubmit($('load-form'), calculateLoad);
onSubmit($('design-form'), (call) => {
    applyEnds(call, { design: false });
    calculateDesign(call);
});
onSubmit($('ends-form'), calculateEnds);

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
    showWords($('design-wires'), designInWords(designLines[index]));
    const others = radios.filter((_, i) => i !== index && designLines[i].endsWith(' C'))
        .map((radio) => text(`material.${radio.value}`).toLowerCase());
    $('design-others').textContent = designLines[index] === '---' ? ''
        : others.length ? fill(text('design.others'), { materials: others.join(', ') })
            : text('design.noOthers');
}

// What each design field takes, as fuse-wire --load, --design, its times and --fusing-factor
// take them: the least value, whether it must lie above it, and the words that say so.
const designTakes = {
    'design-load': [0, true, 'input.positive'], 'design-fault': [0, true, 'input.positive'],
    'design-time': [0, true, 'input.positive'], 'design-factor': [1, false, 'input.factor'],
};

// The fields that hold no number the design takes make its answer "---"; a number beyond the
// double range (a fault) leaves the previous answer where it is. A message names each such
// field.
function calculateDesign(call) {
    for (const id of designFields) shown[id] = $(id).value;
    shown.material = checkedMaterial().value;
    keepInAddress();
    // [field, its message, whether its number is beyond the double range]
    const wrong = designFields.map((id) => {
        const [least, above, rule] = designTakes[id];
        const answer = call('_page_check_number', $(id).value, least, above ? 1 : 0);
        const label = $(id).labels[0];
        return answer.fault ? [id, () => `${label.textContent} ${faultWords(answer.text)}`, true]
            : answer.badNumber ? [id, () => fieldWords(id, rule), false] : null;
    }).filter((field) => field);
    if (wrong.length) {
        say('wires-fault', () => wrong.map(([, words]) => words()).join('\n'),
            ...wrong.map(([id]) => $(id)));
        if (wrong.some(([, , fault]) => !fault)) {
            designLines = radios.map(() => '---');
            showDesign();
        }
        return;
    }
    const input = `\n${designFields.map((id) => $(id).value).join('\n')}\n${ends.length}`
        + `\n${ends.terminals}`;
    const answer = call('_page_design', input, selectedMaterial(), decimalSeparator);
    if (answer.fault) {
        say('wires-fault', () => faultWords(answer.text));
        return;
    }
    unsay('wires-fault');
    designLines = answer.text.split('\n');
    showDesign();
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

// The design's answer and the ratings follow the material at once, and so does the address.
for (const radio of radios) {
    radio.addEventListener('change', async () => {
        shown.material = checkedMaterial().value;
        keepInAddress();
        showRatings(await calculationNow());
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
for (const id of ['length', 'terminals']) {
    if (query.get(id)) $(id).value = query.get(id);
}
if (query.get('terminals')) $('terminals-details').open = true;
calculationNow().then((call) => {
    try {
        applyEnds(call);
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
        // An address from before the fusing factor was a field has the factor's default.
        if (designFields.some((id) => query.get(id))) {
            for (const id of designFields) {
                $(id).value = query.get(id) ?? $(id).defaultValue;
            }
            calculateDesign(call);
        }
        if (query.get('diameter')) {
            $('wire-diameter').value = query.get('diameter');
            calculateMeltingCurrent(call);
        }
    } finally {
        // Whatever an address holds, the rest of the page is drawn and the page is ready.
        performance.mark('calculation-ready');
        setTimeout(() => {
            drawingDeferred = false;
            showSpeed();
            showRatings(call);
            document.documentElement.dataset.ready = '';
        });
    }
});

// A browser that keeps no site data refuses the worker: the page then works online only.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
