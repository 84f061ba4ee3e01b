// A screen-reader user's walk through Quorvant's page, from the keyboard alone, with what the
// browser exposes to assistive technology checked after each step against a11y_walk.txt: the
// focused control (role, name, value, description, read-only, greyed), the window it is in, what
// the window's live region says, and at some steps every control of that window in order. One
// table for all three engines: Chromium read through its DevTools protocol
// (Accessibility.getFullAXTree), Firefox and WebKitGTK through AT-SPI, as Orca reads them
// (accessible_tree.py). Keys are pressed on run.sh's X server, as in page_test.mjs.
// usage: node a11y_walk.mjs ENGINE BUILD-WEB-DIR       (run.sh --accessibility runs it)
// Ends with "N passed, N failed"; the first failure ends it.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {launch, realClick, realFocus, realKey, realType, verdict} from "./browsers.mjs";
import {serve} from "./serve.mjs";

const [engine, dir] = process.argv.slice(2);
const here = new URL(".", import.meta.url).pathname;
let browser;
let server;
const {pass, finish} = verdict(engine, () => ({browser, server}));

// The walk: a step is "KEYS<tab>EXPECTATION<tab>...", and lines that start with a tab after it
// list every control of the focused window (see a11y_walk.txt).
function readWalk(file) {
    const steps = [];
    for (const line of fs.readFileSync(file, "utf8").split("\n")) {
        if (!line.trim() || line.startsWith("#"))
            continue;
        if (line.startsWith("\t"))
            steps[steps.length - 1].rows.push(line.trim());
        else {
            const [keys, ...expect] = line.split("\t");
            steps.push({keys, expect, rows: []});
        }
    }
    return steps;
}

// A control in the table's words: role "name" = "value" ~ "description" read-only greyed.
const quote = text => JSON.stringify(text.replace(/\s+/g, " ").trim());
function describe(entry) {
    if (!entry)
        return "nothing";
    let text = `${entry.role} ${quote(entry.name)}`;
    if (entry.value !== undefined)
        text += ` = ${quote(entry.value)}`;
    if (entry.description)
        text += ` ~ ${quote(entry.description)}`;
    if (entry.readOnly)
        text += " read-only";
    // A label's greyed state: Firefox gives it, Chromium and WebKitGTK give none for text.
    if (entry.greyed && entry.role !== "label")
        text += " greyed";
    return text;
}

// Chromium's accessibility tree, in the same shape as accessible_tree.py gives the others.
const chromiumWindows = {region: "window", dialog: "dialog", alertdialog: "alert"};
const chromiumControls = {button: "button", textbox: "text", combobox: "combo box", img: "image",
                          image: "image", menuitem: "menu item", StaticText: "label"};
async function chromiumLook(cdp) {
    const {nodes} = await cdp.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map(n => [n.nodeId, n]));
    const property = (n, name) => (n.properties || []).find(p => p.name === name)?.value.value;
    const look = {windows: [], focus: null, focusWindow: null};
    const visit = (node, window) => {
        for (const id of node.childIds || []) {
            const child = byId.get(id);
            if (!child)
                continue;
            const role = child.role?.value;
            if (child.ignored) {
                visit(child, window);
                continue;
            }
            if (chromiumWindows[role] && !window) {
                const w = {role: chromiumWindows[role], name: child.name?.value || "", said: "",
                           rows: []};
                if (child.description?.value)
                    w.description = child.description.value;
                look.windows.push(w);
                if (property(child, "focused")) // a window with nothing to focus
                    look.focusWindow = {role: w.role, name: w.name};
                visit(child, w);
                continue;
            }
            if (window && role === "status") {
                const texts = [];
                const gather = n => (n.childIds || []).map(i => byId.get(i)).filter(Boolean)
                    .forEach(c => { if (c.role?.value === "StaticText") texts.push(c.name?.value || ""); else gather(c); });
                gather(child);
                window.said = texts.join(" ").trim();
                continue;
            }
            const kind = window && chromiumControls[role];
            if (kind) {
                const entry = {role: kind, name: child.name?.value || ""};
                if (kind === "text" || kind === "combo box")
                    entry.value = child.value?.value ?? "";
                if (kind === "text" && property(child, "readonly"))
                    entry.readOnly = true;
                if (child.description?.value)
                    entry.description = child.description.value;
                if (property(child, "disabled"))
                    entry.greyed = true;
                if (kind !== "label" || entry.name.trim())
                    window.rows.push(entry);
                if (property(child, "focused")) {
                    look.focus = entry;
                    look.focusWindow = {role: window.role, name: window.name};
                }
                continue; // a control's own parts (a button's text, a list's items) are its own
            }
            visit(child, window);
        }
    };
    const root = nodes.find(n => !n.parentId) || nodes[0];
    visit(root, null);
    return look;
}

function atspiLook() {
    return JSON.parse(execFileSync("python3", [`${here}accessible_tree.py`, "Quorvant"],
                                   {timeout: 20000}).toString());
}

// Where a step's expectation differs from the look; nothing where it holds.
function mismatch(step, look) {
    const window = look.focusWindow &&
        look.windows.find(w => w.role === look.focusWindow.role && w.name === look.focusWindow.name);
    for (const expect of step.expect) {
        const [what, ...rest] = expect.split(" ");
        const want = rest.join(" ");
        if (what === "focus" && describe(look.focus) !== want)
            return `the focus is on ${describe(look.focus)}, not ${want}`;
        if (what === "in") {
            const have = window ? `${window.role} ${quote(window.name)}` +
                (window.description ? ` ~ ${quote(window.description)}` : "") : "no window";
            if (have !== want)
                return `the focus is in ${have}, not ${want}`;
        }
        if (what === "said") {
            const said = look.windows.map(w => w.said).filter(Boolean);
            if (!said.some(s => quote(s) === want))
                return `no window says ${want}: ${JSON.stringify(said)}`;
        }
    }
    if (step.rows.length) {
        const have = window ? window.rows.map(describe) : [];
        for (let i = 0; i < Math.max(have.length, step.rows.length); ++i) {
            if (have[i] !== step.rows[i])
                return `control ${i + 1} of the window is ${have[i] ?? "missing"}, not ` +
                       `${step.rows[i] ?? "there"}; all: ${JSON.stringify(have, null, 1)}`;
        }
    }
    return null;
}

function press(keys) {
    if (keys === "-")
        return;
    if (keys.startsWith("type:"))
        realType(keys.slice(5));
    else
        realKey(...keys.split(" "));
}

try {
    const steps = readWalk(`${here}a11y_walk.txt`);
    server = await serve(dir);
    browser = await launch(engine, {headless: false});
    const cdp = engine === "chromium" ? await browser.cdp() : null;
    const look = () => (cdp ? chromiumLook(cdp) : atspiLook());
    await browser.goto(server.url);
    // The user starts as in page_test.mjs: the browser in front, a click on Main's title bar.
    let main;
    for (const until = Date.now() + 120000; !main && Date.now() < until;) {
        await new Promise(resolve => setTimeout(resolve, 500));
        main = await browser.evaluate(() => {
            const host = document.querySelector("#screen > div");
            for (const w of host?.shadowRoot?.querySelectorAll(".qt-window") || []) {
                const name = w.querySelector(".window-name");
                if (name && name.textContent.startsWith("Quorvant ") && w.offsetParent) {
                    const r = w.getBoundingClientRect();
                    return {x: r.x + r.width / 2, y: r.y + 8};
                }
            }
            return null;
        }).catch(() => null);
    }
    if (!main)
        await finish("Main did not open");
    realFocus();
    if (engine === "firefox")
        await realClick(browser, main.x, main.y);
    else
        await browser.click(main.x, main.y);

    for (const step of steps) {
        press(step.keys);
        // Each step waits until what it wants is there, as a screen reader user waits to hear it.
        let wrong = "nothing looked at";
        for (const until = Date.now() + 15000; wrong && Date.now() < until;) {
            await new Promise(resolve => setTimeout(resolve, 250));
            try {
                wrong = mismatch(step, await look());
            } catch (error) {
                wrong = `the accessibility tree could not be read: ${error}`;
            }
        }
        if (wrong)
            await finish(`after ${step.keys}: ${wrong}`);
        pass(`${step.keys}: ${step.expect.join(", ")}` +
             (step.rows.length ? ` (${step.rows.length} controls)` : ""));
    }
    await finish();
} catch (error) {
    await finish(error && error.stack ? error.stack : String(error));
}
