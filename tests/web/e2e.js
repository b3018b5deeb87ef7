// The web edition as a person uses it, in Debian's headless Chromium driven through the DevTools
// protocol: the info box, the 3D view, measuring, five presses, the fitting panel and the chart
// copied to the clipboard, the session and the CSV downloaded, the session opened again through the browser's picker, and the lesson
// offered back after the page was reloaded in the middle of it (which begins with a press on
// the centre, refused with its message). The screens and the files are
// written to the work folder, where run.sh compares them with the Linux build's.
// Every step waits for what it needs (a frame that stays, a download, a picker, a file in the
// browser's storage), never for a fixed time.
// Usage: node e2e.js <page url> <work folder> <png_pixels>
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';

const fs = require('fs');
const path = require('path');
const { launchChromium, Screen } = require('./browser');

const [url, work, pngPixels] = process.argv.slice(2);
const seedUrl = url + '?startwert=2026';

// The points pressed, in the layout: the Linux reference presses the same (linux_reference.sh).
const presses = [[340, 276], [372, 244], [435, 181], [408, 308], [208, 308]];
// The centre of the disc in the measurement view, where no speed can be measured.
const centre = [308, 308];

function fail(message) {
    console.error('FAILED: ' + message);
    process.exit(1);
}

async function main() {
    const browser = await launchChromium();
    // A German school's browser: the program follows its language.
    const context = await browser.newContext({ viewport: { width: 1280, height: 1024 }, locale: 'de-DE',
                                               acceptDownloads: true });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'],
                                   { origin: new URL(url).origin });
    const page = await context.newPage();
    const foreign = [];
    page.on('request', (request) => {
        if (!request.url().startsWith(url.replace(/\/[^/]*$/, '/')) &&
            !request.url().startsWith('blob:') && !request.url().startsWith('data:')) {
            foreign.push(request.url());
        }
    });
    page.on('pageerror', (error) => console.error('page error:', error.message));
    const screen = new Screen(page, work, pngPixels);

    // 1. The page loads and shows the info box.
    await page.goto(seedUrl);
    await screen.waitForProgram();
    const origin = await screen.findLayout('opening');
    console.log('layout at', origin.x, origin.y);

    // 2. Closing it shows the 3D view.
    await screen.clickAndSettle(508, 692, 'start');
    // 3. Measuring, and five presses.
    await screen.clickAndSettle(280, 679, 'measuring');
    for (const [i, [x, y]] of presses.entries()) {
        await screen.clickAndSettle(x, y, 'press-' + (i + 1));
    }
    await screen.shot('measured');

    // 4. The session and the CSV, downloaded through the menu.
    await screen.download(['Alt+d', 'u'], 'web.galaxie');
    await screen.download(['Alt+d', 'm'], 'web.csv');

    // 5. The fitting panel, and "Clipboard": the chart as a PNG of 604 x 458 pixels in the
    // browser's clipboard (this page is served from localhost, where the browser allows it).
    await screen.clickAndSettle(931, 294, 'fitting');
    await screen.click(547, 556);
    let size = false;
    for (let i = 0; i < 600 && !size; ++i) {
        size = await page.evaluate(async () => {
            try {
                for (const item of await navigator.clipboard.read()) {
                    if (!item.types.includes('image/png')) continue;
                    const picture = await createImageBitmap(await item.getType('image/png'));
                    return `${picture.width}x${picture.height}`;
                }
            } catch (e) {
                // not written yet
            }
            return false;
        });
        if (!size) await screen.frame();
    }
    if (size !== '604x458') fail('the clipboard holds a picture of ' + size);

    // 6. The session opened again in a fresh page, through the browser's picker.
    await page.goto(url);
    await screen.waitForProgram();
    await screen.findLayout('reopen-opening');
    await screen.clickAndSettle(508, 692, 'reopen-start');
    const chooser = page.waitForEvent('filechooser', { timeout: 60000 });
    await screen.keys(['Alt+d', 'Enter']);
    await (await chooser).setFiles(path.join(work, 'web.galaxie'));
    await screen.settle('reopened', true);

    // 7. A lesson in the middle: three presses, kept in the browser's storage, the page
    // reloaded; the lesson is offered back and restored.
    await page.goto(seedUrl);
    await screen.waitForProgram();
    await screen.findLayout('lesson-opening');
    await screen.clickAndSettle(508, 692, 'lesson-start');
    await screen.clickAndSettle(280, 679, 'lesson-measuring');
    // A press on the centre is refused with the German message, in the browser's own dialog,
    // and the page goes on.
    const refusal = new Promise((resolve) => page.once('dialog', async (dialog) => {
        const message = dialog.message();
        await dialog.accept();
        resolve(message);
    }));
    await screen.click(centre[0], centre[1]);
    const refused = await refusal;
    if (!refused.startsWith('Im Mittelpunkt der Galaxie')) fail('the centre was refused with: ' + refused);
    for (const [x, y] of presses.slice(0, 3)) await screen.clickAndSettle(x, y, 'lesson-press');
    await page.waitForFunction(() => {
        const state = window.galaxyRotation;
        const FS = state.module && state.module.FS;
        if (!FS || !state.keepsLessons) return false;
        const folder = '/home/web_user/.local/share/galaxy-rotation/galaxy-rotation/recovery';
        try {
            const files = FS.readdir(folder).filter((n) => n.endsWith('.galaxie'));
            if (files.length === 0) return false;
            const text = new TextDecoder().decode(FS.readFile(folder + '/' + files[0]));
            const written = FS.stat(folder + '/' + files[0]).mtime.getTime();
            // Three measurements written, and the storage brought up to date after that.
            return (text.match(/"speed"/g) || []).length === 3 && state.lastSync > written;
        } catch (e) {
            return false;
        }
    }, null, { timeout: 60000, polling: 200 });
    // The question is the browser's own dialog; "OK" restores.
    const offered = new Promise((resolve) => page.once('dialog', async (dialog) => {
        const message = dialog.message();
        await dialog.accept();
        resolve(message);
    }));
    await page.reload();
    await screen.waitForProgram();
    const question = await offered;
    fs.writeFileSync(path.join(work, 'recovery-question.txt'), question + '\n');
    if (!question.includes('Wiederherstellen?') || !question.includes('3 Messungen')) {
        fail('the lesson was offered back with: ' + question);
    }
    await screen.settle('recovered', false);
    await screen.download(['Alt+d', 'u'], 'recovered.galaxie');

    if (foreign.length > 0) fail('requests left the page: ' + foreign.join(', '));
    await browser.close();
    console.log('web end-to-end: all steps done');
}

main().catch((error) => fail(error.stack || String(error)));
