// The three browser engines behind one small interface, each driven by its WebDriver client:
// Chromium and Firefox through Puppeteer (Chromium's DevTools protocol, Firefox's WebDriver BiDi,
// no geckodriver needed), WebKitGTK, Safari's engine, through Selenium and WebKitWebDriver
// (classic WebDriver). All are Debian's own browsers.
import {execFileSync, spawn} from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";

export const engines = ["chromium", "firefox", "webkit"];

// A test's verdict in the words CTest looks for: a line for each check passed, "FAIL: " for the
// first failure, which ends the test, then "N passed, N failed"; at the end the browser and the
// server that opened() gives are closed.
export function verdict(engine, opened) {
    let passed = 0;
    return {
        pass(what) {
            console.log(`PASS: [${engine}] ${what}`);
            ++passed;
        },
        async finish(failure) {
            if (failure)
                console.log(`FAIL: [${engine}] ${failure}`);
            console.log(`${passed} passed, ${failure ? 1 : 0} failed`);
            const {browser, server} = opened();
            await browser?.close().catch(() => {});
            server?.close();
            process.exit(failure ? 1 : 0);
        },
    };
}

// Puppeteer itself, from this folder's node_modules, for scripts elsewhere (the benchmark).
export async function loadPuppeteer() {
    return (await import("puppeteer-core")).default;
}

// A key pressed on the X server's keyboard, as a person presses it: it goes to the focused window
// and passes through the browser's own shortcuts first, as the client's keys do not.
export function realKey(...names) {
    for (const name of names)
        execFileSync("xdotool", ["key", "--clearmodifiers", "--delay", "60", name]);
}

// The browser's window, the only one on the X server, made the active one.
export function realFocus() {
    const ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", "."]).toString()
        .split("\n").filter(Boolean);
    if (ids.length)
        execFileSync("xdotool", ["windowactivate", "--sync", ids[ids.length - 1]]);
}

// A click of the X server's mouse at (x, y) of the page (Firefox, which tells where its page is on
// the screen): where the client's own clicks leave the keyboard in the browser's address bar.
export async function realClick(browser, x, y) {
    const at = await browser.evaluate(() => ({x: window.mozInnerScreenX, y: window.mozInnerScreenY}));
    execFileSync("xdotool", ["mousemove", "--sync", String(Math.round(at.x + x)),
                             String(Math.round(at.y + y)), "click", "1"]);
}

// Text typed on the X server's keyboard.
export function realType(text) {
    execFileSync("xdotool", ["type", "--delay", "60", text]);
}

// A browser: goto(url), evaluate(function, ...args), key(name), type(text), click(x, y) in the
// page, reload(), tabs() (how many it has open), close(); Chromium's also cdp(), a session of its
// DevTools protocol. Keys by their DOM names: "F1", "F5", "Enter", "Tab", "Escape";
// they reach the page through the client, not through the window system (see realKey).
export async function launch(engine, {headless = true} = {}) {
    if (engine === "webkit")
        return launchWebKit({headless});
    const puppeteer = (await import("puppeteer-core")).default;
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `quorvant-${engine}-`));
    const browser = await puppeteer.launch(engine === "chromium" ? {
        browser: "chrome",
        executablePath: "/usr/bin/chromium",
        headless,
        userDataDir: profile,
        // As root, without the sandbox; no connections of Chromium's own (the machine has no
        // network but the local one).
        args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--window-size=1280,900"],
    } : {
        browser: "firefox",
        executablePath: "/usr/bin/firefox-esr",
        headless,
        userDataDir: profile,
        extraPrefsFirefox: {"browser.shell.checkDefaultBrowser": false},
        args: ["--width=1280", "--height=900"],
    });
    const [page] = await browser.pages();
    await page.setViewport({width: 1280, height: 900});
    return {
        engine,
        goto: url => page.goto(url, {waitUntil: "load"}),
        reload: () => page.reload({waitUntil: "load"}),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        key: name => page.keyboard.press(name),
        type: text => page.keyboard.type(text),
        tabs: async () => (await browser.pages()).length,
        click: (x, y) => page.mouse.click(x, y),
        // Chromium's DevTools protocol, for what the client has no call of its own for.
        cdp: () => page.createCDPSession(),
        close: async () => {
            await browser.close();
            fs.rmSync(profile, {recursive: true, force: true});
        },
    };
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.listen(0, "127.0.0.1", () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
        server.on("error", reject);
    });
}

async function launchWebKit({headless}) {
    const {Builder, Key} = await import("selenium-webdriver");
    const port = await freePort();
    const driverProcess = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"],
                                {stdio: "ignore"});
    const url = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 100; ++i) {
        try {
            if ((await fetch(`${url}/status`)).ok)
                break;
        } catch {
            await new Promise(resolve => setTimeout(resolve, 100));
        }
    }
    const args = ["--automation"];
    if (headless)
        args.push("--headless");
    const driver = await new Builder()
        .usingServer(url)
        .withCapabilities({
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": {binary: miniBrowser(), args},
        })
        .build();
    await driver.manage().window().setRect({width: 1280, height: 900});
    const keys = {F1: Key.F1, F5: Key.F5, Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE};
    return {
        engine: "webkit",
        goto: url => driver.get(url),
        reload: () => driver.navigate().refresh(),
        evaluate: (fn, ...args) =>
            driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args),
        key: name => driver.actions().sendKeys(keys[name]).perform(),
        type: text => driver.actions().sendKeys(text).perform(),
        tabs: async () => (await driver.getAllWindowHandles()).length,
        click: (x, y) => driver.actions().move({x: Math.round(x), y: Math.round(y)}).click().perform(),
        close: async () => {
            await driver.quit();
            driverProcess.kill();
        },
    };
}

// WebKitGTK's own small browser, which its WebDriver drives.
function miniBrowser() {
    for (const dir of fs.readdirSync("/usr/lib").map(d => path.join("/usr/lib", d))) {
        const candidate = path.join(dir, "webkit2gtk-4.1", "MiniBrowser");
        if (fs.existsSync(candidate))
            return candidate;
    }
    throw new Error("WebKitGTK's MiniBrowser is not installed (webkit2gtk-driver brings it)");
}
