// The web edition's figures in Debian's headless Chromium: the time from the page's start to
// the program's first frame (the info box on the screen), and the lines of the timing program
// (web/bench/speed_program.cpp) run in the page. Prints "<name> <ms>" lines.
// Usage: node bench.js <base url> <work folder> <png_pixels>
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';

const { launchChromium, Screen } = require('./browser');

async function main() {
    const [base, work, pngPixels] = process.argv.slice(2);
    const browser = await launchChromium();
    // A German school's browser: the program follows its language.
    const context = await browser.newContext({ viewport: { width: 1280, height: 1024 }, locale: 'de-DE' });

    // A fresh page without the browser's cache: everything fetched from the local server.
    const page = await context.newPage();
    const screen = new Screen(page, work, pngPixels);
    await page.goto(base + '/site/index.html');
    await screen.waitForProgram();
    await screen.findLayout('bench-first-frame');
    // Taken when the screenshot that showed the info box had been taken: an upper bound.
    const firstFrame = await page.evaluate(() => performance.now());
    console.log(`first_frame ${firstFrame.toFixed(1)}`);
    await page.close();

    const speed = await context.newPage();
    speed.on('pageerror', (error) => console.error('page error:', error.message));
    await speed.goto(base + '/web-bench/speed.html');
    await speed.waitForFunction(() => window.speedLines && window.speedLines.includes('done'),
                                null, { timeout: 300000 });
    for (const line of await speed.evaluate(() => window.speedLines)) {
        if (line !== 'done') console.log(line);
    }
    await browser.close();
}

main().catch((error) => { console.error('FAILED: ' + (error.stack || error)); process.exit(1); });
