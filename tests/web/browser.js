// What the web edition's tests share: Debian's Chromium started headless, and the program's
// screen as a person sees it, with waits for a frame that stays.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

// The Chromium on PATH (Debian's package); Playwright's own download is never used.
function chromiumPath() {
    for (const dir of (process.env.PATH || '').split(':')) {
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = path.join(dir, name);
            if (fs.existsSync(candidate)) return candidate;
        }
    }
    throw new Error('no chromium on PATH (tools/setup.sh web installs it)');
}

async function launchChromium() {
    // WebGL through SwiftShader without a GPU, as on CI.
    return chromium.launch({
        executablePath: chromiumPath(),
        args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--no-first-run', '--disable-quic', '--lang=de-DE'],
    });
}

class Screen {
    constructor(page, work, pngPixels) {
        this.page = page;
        this.work = work;
        this.pngPixels = pngPixels;
        this.origin = null;
        this.last = null;
    }

    async frame() {
        await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    }

    async grab() {
        await this.frame();
        return this.page.screenshot();
    }

    async waitForProgram() {
        await this.page.waitForFunction(() => window.galaxyRotation &&
            (window.galaxyRotation.running || window.galaxyRotation.failed), null,
            { timeout: 120000 });
        const failed = await this.page.evaluate(() => window.galaxyRotation.failed);
        if (failed) throw new Error('the page says: ' + failed);
    }

    // Waits until the info box's picture is on the screen; the layout lies where it is found,
    // at (21, 16) in the layout (as the Linux end-to-end test finds it).
    async findLayout(name) {
        const file = path.join(this.work, name + '.png');
        for (let i = 0; i < 2000; ++i) {
            const shot = await this.grab();
            fs.writeFileSync(file, shot);
            try {
                const found = execFileSync(this.pngPixels, ['find', file, 'main-info', '1'],
                                           { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
                                             stdio: ['ignore', 'pipe', 'ignore'] }).toString();
                const [x, y] = found.trim().split(/\s+/).map(Number);
                this.origin = { x: x - 21, y: y - 16 };
                this.last = shot;
                fs.writeFileSync(path.join(this.work, name + '-origin'),
                                 `${this.origin.x} ${this.origin.y}\n`);
                return this.origin;
            } catch (e) {
                // not drawn yet
            }
        }
        throw new Error('the info box never showed');
    }

    // Waits until the screen differs from the last one taken (when `mustChange`) and then stays
    // the same over two frames; keeps it as <name>.png.
    async settle(name, mustChange = true) {
        const deadline = Date.now() + 120000;
        let previous = null;
        while (Date.now() < deadline) {
            const shot = await this.grab();
            const changed = !this.last || !shot.equals(this.last);
            if (previous && shot.equals(previous) && (changed || !mustChange)) {
                this.last = shot;
                fs.writeFileSync(path.join(this.work, name + '.png'), shot);
                return shot;
            }
            previous = shot;
        }
        throw new Error(`the screen did not ${mustChange ? 'change and ' : ''}settle: ${name}`);
    }

    async shot(name) {
        fs.writeFileSync(path.join(this.work, name + '.png'), this.last);
    }

    async click(x, y) {
        await this.page.mouse.click(this.origin.x + x, this.origin.y + y);
    }

    async clickAndSettle(x, y, name) {
        await this.click(x, y);
        return this.settle(name, true);
    }

    async keys(list) {
        for (const key of list) {
            await this.page.keyboard.press(key);
            await this.frame();
        }
    }

    // Presses the keys and keeps the download they start as <name> in the work folder.
    async download(keys, name) {
        const started = this.page.waitForEvent('download', { timeout: 60000 });
        await this.keys(keys);
        const download = await started;
        const file = path.join(this.work, name);
        await download.saveAs(file);
        await this.settle(name + '-after', false);
        return file;
    }
}

module.exports = { launchChromium, Screen };
