// The page around the program: keeps the keys the program answers from the browser, loads the
// program with a bar, and says what happened where it cannot start or has ended.
"use strict";

// F1 and F5 are the program's: the browser must not open its help or reload the page, which
// would lose the calibration. The key still reaches the program; only the browser's own action
// is cancelled, before any other listener sees the key.
for (const type of ["keydown", "keyup", "keypress"]) {
    window.addEventListener(type, event => {
        if (event.key === "F1" || event.key === "F5")
            event.preventDefault();
    }, {capture: true});
}
// WebKitGTK (GNOME Web) names Shift+Tab "Unidentified" (GTK's ISO_Left_Tab), which the program
// cannot take for a Tab: the key goes on with its name, to where it was going.
for (const type of ["keydown", "keyup"]) {
    window.addEventListener(type, event => {
        if (event.key !== "Unidentified" || event.code !== "Tab")
            return;
        event.stopImmediatePropagation();
        event.preventDefault();
        event.composedPath()[0].dispatchEvent(new KeyboardEvent(type, {
            key: "Tab", code: "Tab", shiftKey: event.shiftKey, ctrlKey: event.ctrlKey,
            altKey: event.altKey, metaKey: event.metaKey, bubbles: true, cancelable: true,
            composed: true,
        }));
    }, {capture: true});
}

// Some browsers open their help on the "help" event as well.
window.addEventListener("help", event => event.preventDefault(), {capture: true});

// A click on a window that a modal box blocks leaves the keyboard nowhere (the page itself): it
// goes back to the box, the topmost window that takes input, so that Enter still closes it.
function keyboardBackToModalBox() {
    const host = document.querySelector("#screen > div");
    const root = host && host.shadowRoot;
    if (!root || root.activeElement)
        return;
    const windows = [...root.querySelectorAll(".qt-window")];
    if (!windows.some(w => w.classList.contains("blocked")))
        return;
    const open = windows.filter(w => !w.classList.contains("blocked"));
    open.sort((a, b) => (Number(b.style.zIndex) || 0) - (Number(a.style.zIndex) || 0));
    const canvas = open.length ? open[0].querySelector(".qt-window-content") : null;
    if (canvas)
        canvas.focus();
}
window.addEventListener("pointerup", () => setTimeout(keyboardBackToModalBox, 0), {capture: true});

// The files of the program, kept by the service worker so that the page opens with no network.
// Only once the program runs: the worker's copy of the megabytes would otherwise come down beside
// the page's own and delay the first window.
function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext)
        return;
    navigator.serviceWorker.register("service-worker.js").catch(error => {
        console.warn("Quorvant works online only here: " + error);
    });
}

// The windows' title bars, which Qt draws inside a shadow tree of its own that the page's style
// does not reach: the captions in the dialog font (as the page declares it), blanks kept, as a
// desktop shows them. The tree comes with the program's first window, a moment after the load.
function dressTitleBars(tries = 200) {
    const host = document.querySelector("#screen > div");
    const root = host && host.shadowRoot;
    if (!root) {
        if (tries > 0)
            setTimeout(() => dressTitleBars(tries - 1), 50);
        return;
    }
    if (root.querySelector("style.quorvant"))
        return;
    const style = document.createElement("style");
    style.className = "quorvant";
    style.textContent = `.title-bar .window-name {
        font-family: "Quorvant Dialog", "Liberation Sans", Arial, sans-serif;
        font-size: 12px;
        white-space: pre;
    }`;
    root.appendChild(style);
}

function show(id) {
    for (const notice of document.querySelectorAll(".notice"))
        notice.hidden = notice.id !== id;
}

function failed(reason) {
    document.getElementById("reason").textContent = reason;
    show("failed");
}

// The program's .wasm, with its progress shown. Compiled as it comes where the server names it
// WebAssembly (Chromium then keeps the compiled code for the next visit); else read whole first.
async function fetchProgram(url) {
    const response = await fetch(url);
    if (!response.ok)
        throw new Error(`${url} could not be loaded (${response.status} ${response.statusText})`);
    const type = response.headers.get("Content-Type") || "";
    if (typeof WebAssembly.compileStreaming === "function" && type.startsWith("application/wasm")) {
        const [module] = await Promise.all([WebAssembly.compileStreaming(response),
                                            readWithProgress(response.clone(), {keepBytes: false})]);
        return module;
    }
    return WebAssembly.compile(await readWithProgress(response, {keepBytes: true}));
}

// Reads a response's body, showing on the bar how much has come; gives the bytes where they are
// kept, else null.
async function readWithProgress(response, {keepBytes}) {
    const total = Number(response.headers.get("Content-Length")) || 0;
    const progress = document.getElementById("progress");
    const loaded = document.getElementById("loaded");
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
        const {done, value} = await reader.read();
        if (done)
            break;
        if (keepBytes)
            parts.push(value);
        received += value.length;
        // A server that compresses on the way gives the compressed length: the bar stops short
        // of the end rather than running past it.
        if (total)
            progress.value = Math.min(received / total, 1);
        loaded.textContent = `Loading… ${(received / 1048576).toFixed(1)} MB`;
    }
    progress.value = 1;
    loaded.textContent = "Starting…";
    if (!keepBytes)
        return null;
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
    }
    return bytes;
}

async function start() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
        failed("This browser does not run WebAssembly, which Quorvant is made of. A current " +
               "Chrome, Chromium, Edge, Firefox or Safari runs it.");
        return;
    }
    // The program the page starts, by its name (the benchmark's yardstick uses the same page).
    const program = document.body.dataset.program || "quorvant";
    const entry = window[program + "_entry"];
    if (typeof entry !== "function" || typeof window.qtLoad !== "function") {
        failed(`A file of the program could not be loaded (${program}.js or qtloader.js). ` +
               "Check the connection and try again.");
        return;
    }
    show("loading");
    try {
        await qtLoad({
            qt: {
                entryFunction: entry,
                containerElements: [document.getElementById("screen")],
                module: fetchProgram(program + ".wasm"),
                onLoaded: () => {
                    dressTitleBars();
                    show(null);
                    keepForOffline();
                },
                onExit: exit => {
                    if (exit.crashed)
                        failed("Quorvant stopped with an error: " + (exit.text || "unknown"));
                    else
                        show("ended");
                },
            },
        });
    } catch (error) {
        console.error(error);
        failed("Quorvant could not be loaded: " + (error && error.message ? error.message : error));
    }
}

document.getElementById("again").addEventListener("click", () => location.reload());
document.getElementById("retry").addEventListener("click", () => location.reload());
window.addEventListener("load", start);
