// The program's page against a one-label Qt Widgets page of the same Qt and options, loaded by
// the same page, side by side in one run of Chromium: the bytes the browser downloads (compressed
// as a server that sends the .br files serves them) and the time from navigation to the first
// painted window (Main for the program), each page loaded alternately into a fresh profile, so
// that nothing comes from a cache.
// usage: node web_bench.mjs BUILD-WEB-DIR [RUNS]   (run by scripts/bench through tests/web/run.sh)
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import {loadPuppeteer} from "../../tests/web/browsers.mjs";
import {serve} from "../../tests/web/serve.mjs";

const puppeteer = await loadPuppeteer();
const [dir, runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
if (!Number.isInteger(runs) || runs < 1)
    throw new Error(`runs must be a whole number from 1, not "${runsText}"`);

// In the page, from its first script on: the moment (ms from navigation) the window whose
// caption matches has painted its middle pixel.
function watchFirstPaint(caption) {
    const pattern = new RegExp(caption);
    const look = () => {
        const host = document.querySelector("#screen > div");
        const root = host && host.shadowRoot;
        for (const w of root ? root.querySelectorAll(".qt-window") : []) {
            const name = w.querySelector(".window-name");
            const canvas = w.querySelector("canvas");
            if (!pattern.test(name ? name.textContent : "") || !canvas || !canvas.width)
                continue;
            const context = canvas.getContext("2d");
            const pixel = context ? context.getImageData(canvas.width / 2, canvas.height / 2,
                                                         1, 1).data : [0, 0, 0, 255];
            if (pixel[3] !== 0) {
                window.quorvantFirstPaint = performance.now();
                return;
            }
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

async function load(url, caption) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quorvant-bench-"));
    const browser = await puppeteer.launch({
        browser: "chrome", executablePath: "/usr/bin/chromium", headless: true,
        userDataDir: profile,
        args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"],
    });
    try {
        const page = await browser.newPage();
        const session = await page.createCDPSession();
        await session.send("Network.enable");
        await session.send("Network.setCacheDisabled", {cacheDisabled: true});
        let bytes = 0;
        session.on("Network.loadingFinished", event => { bytes += event.encodedDataLength; });
        await page.evaluateOnNewDocument(watchFirstPaint, caption);
        await page.goto(url);
        await page.waitForFunction(() => window.quorvantFirstPaint !== undefined,
                                   {timeout: 120000, polling: 50});
        const paint = await page.evaluate(() => window.quorvantFirstPaint);
        // What comes after the first paint (the service worker's store) is downloaded too.
        await page.waitForNetworkIdle({idleTime: 1000, timeout: 60000});
        return {bytes, paint};
    } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
}

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

const server = await serve(dir, {compressed: true});
const pages = {
    "one-label page": {url: `${server.url}bench-page/index.html`, caption: ""},
    "program": {url: `${server.url}index.html`, caption: "^Quorvant "},
};
const results = Object.fromEntries(Object.keys(pages).map(name => [name, []]));
// One uncounted load of each first, then the two alternately.
for (const page of Object.values(pages))
    await load(page.url, page.caption);
for (let i = 0; i < runs; ++i) {
    for (const [name, page] of Object.entries(pages))
        results[name].push(await load(page.url, page.caption));
}
server.close();

const figures = {};
for (const [name, list] of Object.entries(results)) {
    figures[name] = {bytes: median(list.map(r => r.bytes)), paint: median(list.map(r => r.paint))};
    console.log(`${name.padEnd(15)} ${(figures[name].bytes / 1048576).toFixed(2)} MiB downloaded, ` +
                `first paint after ${figures[name].paint.toFixed(0)} ms ` +
                `(median of ${runs}; each: ${list.map(r => r.paint.toFixed(0)).join(" ")} ms)`);
}
const [yardstick, program] = [figures["one-label page"], figures.program];
console.log(`ratio           bytes ${(program.bytes / yardstick.bytes).toFixed(3)} (goal 1.05 at most), ` +
            `first paint ${(program.paint / yardstick.paint).toFixed(3)} (goal 1.1 at most)`);
