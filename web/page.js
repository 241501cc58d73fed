// Moves text between the page and the calculation (page_calculation.cpp, compiled to
// WebAssembly): the field's text in, the result text out. Every number shown is written by
// the calculation, with the decimal separator of the browser's language.
import createCalculation from './page_calculation.js';

const decimalSeparator = (() => {
    const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value.codePointAt(0) : 0x2e;
})();

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const kAnswered = 0;
const kFault = 1;

const calculation = createCalculation().then((module) => {
    // Calls one entry point with `text` as its input; {text, fault}.
    return (entry, text, ...args) => {
        const bytes = encoder.encode(text);
        module.HEAPU8.set(bytes, module._page_input(bytes.length));
        const status = module[entry](...args);
        const size = module._page_output_size();
        const start = module._page_output();
        const answer = decoder.decode(module.HEAPU8.subarray(start, start + size));
        if (status !== kAnswered && status !== kFault) throw new Error(`${entry}: status ${status}`);
        return { text: answer, fault: status === kFault };
    };
});

const $ = (id) => document.getElementById(id);
const checkedMaterial = () => document.querySelector('input[name="material"]:checked');
const selectedMaterial = () => Number(checkedMaterial().value);

// A fault leaves the previous result where it is, as the window's report does.
function show(answer, result, fault) {
    if (answer.fault) {
        fault.textContent = answer.text;
    } else {
        fault.textContent = '';
        result.textContent = answer.text;
    }
}

function onSubmit(form, handler) {
    form.addEventListener('submit', async (event) => {
        event.preventDefault();
        handler(await calculation);
    });
}

// A gauge line is "name<TAB>diameter", or empty where every gauge of the system is thicker.
function gaugeText(line) {
    if (!line) return 'нет';
    const [name, diameter] = line.split('\t');
    return `${name} (${diameter} мм)`;
}

onSubmit($('diameter-form'), (call) => {
    const answer = call('_page_diameter', $('current').value, selectedMaterial(), decimalSeparator);
    const [diameter, swg, awg] = answer.text.split('\n');
    show({ ...answer, text: diameter }, $('diameter'), $('diameter-fault'));
    if (answer.fault) return;
    $('gauges').hidden = swg === undefined;
    $('swg').textContent = gaugeText(swg);
    $('awg').textContent = gaugeText(awg);
});

onSubmit($('current-form'), (call) => {
    const answer = call('_page_melting_current', $('wire-diameter').value, selectedMaterial(),
        decimalSeparator);
    show(answer, $('melting-current'), $('current-fault'));
});

function showRatings(call) {
    $('ratings-material').textContent = checkedMaterial().parentElement.textContent.trim();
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

for (const radio of document.querySelectorAll('input[name="material"]')) {
    radio.addEventListener('change', async () => showRatings(await calculation));
}

calculation.then((call) => {
    showRatings(call);
    document.documentElement.dataset.ready = '';
    performance.mark('calculation-ready');
});

if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js');
}
