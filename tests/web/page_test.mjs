// Quorvant's page in one browser engine, as a user meets it: served by a plain static server on
// this machine, it loads and shows Main beside the picture of the first mode, whole and apart;
// F1 with nothing calibrated brings the warning box, which blocks Main until Enter closes it; F5
// reaches the program and never reloads the page; closing Main ends the program and the page
// offers a new start; after one load the page opens with the server gone; and a server that
// sends the .wasm as any file still starts it. The browser runs headed on run.sh's X server, and F1
// and F5 are pressed on its keyboard, where the browser's own shortcuts would act on them.
// usage: node page_test.mjs ENGINE BUILD-WEB-DIR     (ENGINE: chromium, firefox or webkit)
// Ends with "N passed, N failed"; the first failure ends it.
import {launch, realClick, realFocus, realKey, realType, verdict} from "./browsers.mjs";
import {serve} from "./serve.mjs";

const [engine, dir] = process.argv.slice(2);
const mainCaption = /^Quorvant {8}\* by Dorvin Keltsby - QQ9QQQ \*/;
const pictureCaption = "Cx Mode (Calculate C)";
let browser;
let server;
const {pass, finish} = verdict(engine, () => ({browser, server}));

// The windows Qt shows in the page, from its DOM: caption, place and whether a modal box blocks
// it; and which of the page's own notices shows.
function lookAtPage() {
    const host = document.querySelector("#screen > div");
    const root = host && host.shadowRoot;
    const windows = root ? [...root.querySelectorAll(".qt-window")] : [];
    const notice = [...document.querySelectorAll(".notice")].find(n => !n.hidden);
    return {
        windows: windows.filter(w => w.style.display !== "none" && w.offsetParent !== null)
                     .map(w => {
                         const r = w.getBoundingClientRect();
                         const name = w.querySelector(".window-name");
                         return {caption: name ? name.textContent : "", blocked:
                                 w.classList.contains("blocked"), x: r.x, y: r.y, width: r.width,
                                 height: r.height};
                     }),
        notice: notice ? notice.id : null,
        page: {width: innerWidth, height: innerHeight},
        marker: window.quorvantTestMarker || null,
    };
}

// Waits until `holds(look)` for the page, for up to `seconds`; the last look either way. A look
// that fails while the page is still loading (WebKitGTK's driver then cannot parse the result)
// is taken again; if none succeeds, the last failure is the test's.
async function waitFor(holds, seconds = 30) {
    let look;
    let failure;
    for (const until = Date.now() + seconds * 1000; Date.now() < until;) {
        try {
            look = await browser.evaluate(lookAtPage);
            failure = undefined;
        } catch (error) {
            failure = error;
        }
        if (look && !failure && holds(look))
            return look;
        await new Promise(resolve => setTimeout(resolve, 200));
    }
    if (!look)
        throw failure;
    return look;
}

const main = look => look.windows.find(w => mainCaption.test(w.caption));
const titled = (look, caption) => look.windows.find(w => w.caption === caption);
const overlap = (a, b) =>
    a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

try {
    server = await serve(dir);
    // Headed, on run.sh's X server, where the browser's own shortcuts are live.
    browser = await launch(engine, {headless: false});

    let look = await (async () => {
        await browser.goto(server.url);
        return waitFor(l => main(l) && titled(l, pictureCaption), 120);
    })();
    if (!main(look) || !titled(look, pictureCaption))
        await finish(`Main and its picture did not open: ${JSON.stringify(look)}`);
    if (look.notice !== null)
        await finish(`the page still shows its "${look.notice}" notice over the program`);
    pass("the page loads and shows Main and the picture of Cx Mode (Calculate C)");
    const m = main(look), p = titled(look, pictureCaption);
    if (overlap(m, p))
        await finish(`Main and its picture overlap: ${JSON.stringify([m, p])}`);
    for (const w of [m, p]) {
        if (w.x < 0 || w.y < 0 || w.x + w.width > look.page.width ||
            w.y + w.height > look.page.height)
            await finish(`"${w.caption}" is not wholly on the page: ${JSON.stringify(w)}`);
    }
    pass("Main and its picture side by side, apart and wholly on the page");

    // As a user starts: the browser's window in front, and a click on Main's title bar.
    realFocus();
    if (engine === "firefox")
        await realClick(browser, m.x + m.width / 2, m.y + 8);
    else
        await browser.click(m.x + m.width / 2, m.y + 8);
    await new Promise(resolve => setTimeout(resolve, 300));
    // A mark on the page, which a reload would take away.
    await browser.evaluate(() => { window.quorvantTestMarker = "kept"; });
    realKey("F1");
    look = await waitFor(l => titled(l, "Warning !"), 20);
    if (!titled(look, "Warning !"))
        await finish(`F1 with nothing calibrated showed no warning: ${JSON.stringify(look)}`);
    if (!main(look).blocked)
        await finish("Main is not blocked while the warning is up");
    pass("F1 with nothing calibrated brings the warning box, which blocks Main");
    await new Promise(resolve => setTimeout(resolve, 1000));
    if (await browser.tabs() !== 1)
        await finish("F1 opened the browser's help as well");
    pass("F1 opens no help of the browser's");
    // A click on Main, which the box blocks, leaves the keyboard with the box.
    const blockedMain = main(look);
    await browser.click(blockedMain.x + blockedMain.width / 2, blockedMain.y + blockedMain.height - 20);
    await new Promise(resolve => setTimeout(resolve, 300));
    realKey("Return");
    look = await waitFor(l => !titled(l, "Warning !") && !main(l).blocked, 20);
    if (titled(look, "Warning !"))
        await finish("Enter did not close the warning box after a click on Main");
    pass("after a click on the blocked Main, Enter still closes the warning box");

    // What the program copies to the clipboard (Ctrl+C in a field), caught on its way: through
    // the copy event, or the Clipboard API where the browser has one.
    await browser.evaluate(() => {
        window.quorvantCopied = [];
        window.addEventListener("copy", event => {
            const text = event.clipboardData && event.clipboardData.getData("text/plain");
            if (text)
                window.quorvantCopied.push(text);
        });
        if (navigator.clipboard && navigator.clipboard.write) {
            navigator.clipboard.write = async items => {
                for (const item of items) {
                    if (item.types.includes("text/plain"))
                        window.quorvantCopied.push(await (await item.getType("text/plain")).text());
                }
            };
        }
    });
    // The text of the field `tabs` Tab stops on from the focus, copied as a user copies it; the
    // focus goes back where it was.
    const fieldText = async tabs => {
        await browser.evaluate(() => { window.quorvantCopied = []; });
        realKey(...Array(tabs).fill("Tab"), "ctrl+a", "ctrl+c");
        let copied = [];
        for (let i = 0; i < 25 && !copied.length; ++i) {
            await new Promise(resolve => setTimeout(resolve, 100));
            copied = await browser.evaluate(() => window.quorvantCopied);
        }
        realKey(...Array(tabs).fill("shift+Tab"));
        return copied.length ? copied[copied.length - 1] : "(nothing copied)";
    };
    const expectField = async (tabs, name, want) => {
        const text = await fieldText(tabs);
        if (typeof want === "string" ? text !== want : !want.test(text))
            await finish(`${name} shows "${text}", not ${want}`);
    };
    // Main back in front after a picture took the focus, as a user clicks it.
    const backToMain = async () => {
        const now = main(await browser.evaluate(lookAtPage));
        await browser.click(now.x + now.width / 2, now.y + 8);
        await new Promise(resolve => setTimeout(resolve, 300));
    };

    // Both calibrations and a measurement in each mode, from the keyboard alone, as the screen
    // reader walk goes (the focus starts on "Reset (F5)").
    const calibrate = async (caption, reference) => {
        realKey("Tab", "space"); // Calibrate
        look = await waitFor(l => l.windows.some(w => w.caption.startsWith(caption)), 20);
        if (!look.windows.some(w => w.caption.startsWith(caption)))
            await finish(`Calibrate opened no "${caption}" window: ${JSON.stringify(look)}`);
        // F1 and F2 in kHz, the reference part in its unit's default, then Calculate and Return.
        realType("500");
        realKey("Tab");
        realType("400");
        realKey("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down", "Tab", "Down", "Tab", "Tab", "Tab");
        realType(reference);
        realKey("Tab", "Tab", "Tab", "Tab", "Tab", "space"); // Calculate
        await new Promise(resolve => setTimeout(resolve, 300));
        look = await browser.evaluate(lookAtPage);
        if (titled(look, "Warning !"))
            await finish(`the calibration "${caption}" warned`);
        realKey("Tab", "Tab", "space"); // Return
        look = await waitFor(l => !l.windows.some(w => w.caption.startsWith(caption)), 20);
        if (look.windows.some(w => w.caption.startsWith(caption)))
            await finish(`"${caption}" did not close on Return`);
    };
    // From the focus on Calibrate: the frequency typed and F1, then the result's text.
    const measure = async (frequency, resultTabs) => {
        realKey("Tab", "Tab", "Tab", "ctrl+a"); // Calculate (F1), the mode list, the frequency
        realType(frequency);
        realKey("F1");
        await new Promise(resolve => setTimeout(resolve, 300));
        if (titled(await browser.evaluate(lookAtPage), "Warning !"))
            await finish(`the measurement at ${frequency} Hz warned`);
        const text = await fieldText(resultTabs);
        realKey("shift+Tab", "shift+Tab", "shift+Tab"); // back on Calibrate
        return text;
    };

    // The parallel calibration: Main shows F1, C1 and L1 (from Calibrate, 6, 9 and 10 Tabs on).
    await calibrate("Calibrating Quorvant   -   Cx parallel", "1000");
    await expectField(6, "F1", "500");
    await expectField(9, "C1", "1777.8");
    await expectField(10, "L1", "56.9932");
    pass("the parallel calibration from the keyboard: Main shows F1 500, C1 1777.8, L1 56.9932");
    let result = await measure("400000", 4); // Cx Value, 4 Tabs from the frequency
    if (result !== "1000")
        await finish(`Cx Mode (Calculate C) at 400 kHz gives "${result}", not 1000`);
    pass("Cx Mode (Calculate C) at 400 kHz: 1000 pF");

    // Cx Mode (Calculate L) at 600 kHz: 56.9932 uH / ((600/500)^2 - 1) = 129.53 uH; Lx Mode
    // (Calculate L) at F2 of the series calibration: its reference, 10 uH.
    for (const [mode, frequency, want] of [["Cx Mode (Calculate L)", "600000", /^129\.53$/],
                                           ["Lx Mode (Calculate L)", "400000", /^10$/]]) {
        realKey("Tab", "Tab", "Down"); // the mode list, the next mode
        look = await waitFor(l => titled(l, mode), 20);
        if (!titled(look, mode) || titled(look, pictureCaption))
            await finish(`the mode "${mode}" did not bring its picture alone: ${JSON.stringify(look)}`);
        pass(`the mode "${mode}" brings its picture in place of the last one`);
        await backToMain(); // the focus is back on the mode list
        realKey("shift+Tab", "shift+Tab"); // Calibrate
        if (mode.startsWith("Lx")) {
            realKey("shift+Tab"); // Reset (F5), where calibrate() starts
            await calibrate("Calibrating Quorvant   -   Lx series", "10");
            pass("the series calibration from the keyboard, back in Main");
        }
        result = await measure(frequency, 2); // Lx Value, 2 Tabs from the frequency
        if (!want.test(result))
            await finish(`${mode} at ${frequency} Hz gives "${result}", not ${want}`);
        pass(`${mode} at ${frequency} Hz: ${result} uH`);
    }

    // About, from its menu key.
    realKey("alt+a");
    const about = "About  -   Quorvant * by Dorvin Keltsby - QQ9QQQ *";
    look = await waitFor(l => titled(l, about), 20);
    if (!titled(look, about))
        await finish(`Alt+A opened no About window: ${JSON.stringify(look)}`);
    pass("Alt+A opens About");

    if (engine === "webkit") {
        // WebKitGTK's MiniBrowser binds F5 to its reload as an accelerator of its window, which
        // takes the key before any page sees it: no page can keep it there (Safari has no F5 reload).
        console.log(`SKIP: [${engine}] F5 in MiniBrowser is its window's reload, before the page`);
    } else {
        realKey("F5");
        await new Promise(resolve => setTimeout(resolve, 1500));
        look = await browser.evaluate(lookAtPage);
        if (look.marker !== "kept" || !main(look))
            await finish("F5 reloaded the page");
        pass("F5 goes to the program; the page is not reloaded");
    }

    // The service worker keeps the files once it has taken the page.
    const kept = await browser.evaluate(async () => {
        if (!("serviceWorker" in navigator))
            return "no service workers in this browser";
        const registration = await navigator.serviceWorker.ready;
        return registration.active ? "active" : "not active";
    });
    if (kept !== "active")
        await finish(`the service worker is ${kept}`);
    // Its store filled, the server goes: the page must come back all the same.
    await new Promise(resolve => setTimeout(resolve, 1000));
    server.close();
    await browser.reload();
    look = await waitFor(l => main(l) && titled(l, pictureCaption), 120);
    if (!main(look))
        await finish(`with the server gone, the page did not open again: ${JSON.stringify(look)}`);
    pass("with no server, the page opens again from what the service worker kept");

    // About keeps the program running after Main: closed first, each by the close button in its
    // title bar, as a user clicks it.
    const closeWindow = caption => browser.evaluate(caption => {
        const root = document.querySelector("#screen > div").shadowRoot;
        for (const w of root.querySelectorAll(".qt-window")) {
            const name = w.querySelector(".window-name");
            if (name && name.textContent.startsWith(caption)) {
                const buttons = w.querySelectorAll(".title-bar .image-button");
                buttons[buttons.length - 1].click();
            }
        }
    }, caption);
    await closeWindow("About ");
    look = await waitFor(l => !l.windows.some(w => w.caption.startsWith("About ")), 20);
    if (look.windows.some(w => w.caption.startsWith("About ")))
        await finish("About did not close by its close button");
    await closeWindow("Quorvant ");
    look = await waitFor(l => l.notice === "ended", 20);
    if (look.notice !== "ended")
        await finish(`closing Main did not end the program: ${JSON.stringify(look)}`);
    pass("closing Main ends the program, and the page says so and offers a new start");

    // A server that does not know .wasm files: the program cannot be compiled as it comes, and is
    // read whole first.
    server = await serve(dir, {types: {".wasm": "application/octet-stream"}});
    await browser.goto(server.url);
    look = await waitFor(l => main(l) && titled(l, pictureCaption), 120);
    if (!main(look) || look.notice !== null)
        await finish(`from a server that sends .wasm as any file, the program did not start: ` +
                     JSON.stringify(look));
    pass("from a server that sends .wasm as any file, the program starts all the same");
    await finish();
} catch (error) {
    await finish(error && error.stack ? error.stack : String(error));
}
