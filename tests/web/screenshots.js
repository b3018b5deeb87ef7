// The web edition's screens for the README, taken in Debian's headless Chromium at 100 %: the
// start (the 3D view), the measurement mode with five points, and the comparison with NGC 3198.
// Usage: node screenshots.js <page url> <output folder> <png_pixels>
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';

const fs = require('fs');
const path = require('path');
const { launchChromium, Screen } = require('./browser');

async function main() {
    const [url, out, pngPixels] = process.argv.slice(2);
    const browser = await launchChromium();
    const page = await (await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'de-DE' }))
        .newPage();
    const screen = new Screen(page, out, pngPixels);
    await page.goto(url + '?startwert=2026');
    await screen.waitForProgram();
    await screen.findLayout('.web-opening');
    fs.unlinkSync(path.join(out, '.web-opening.png'));
    fs.unlinkSync(path.join(out, '.web-opening-origin'));
    await screen.clickAndSettle(508, 692, 'web-start');
    await screen.clickAndSettle(280, 679, '.web-measuring');
    for (const [x, y] of [[340, 276], [372, 244], [435, 181], [408, 308], [208, 308]]) {
        await screen.clickAndSettle(x, y, '.web-measuring');
    }
    fs.renameSync(path.join(out, '.web-measuring.png'), path.join(out, 'web-measuring.png'));
    await screen.keys(['Alt+u', 'v']);   // "Vergleich mit beobachteten Galaxien …"
    await screen.settle('web-comparison', true);
    await browser.close();
}

main().catch((error) => { console.error('FAILED: ' + (error.stack || error)); process.exit(1); });
