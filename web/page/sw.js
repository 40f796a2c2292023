// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's service worker: it keeps a copy of the site's own files, and
// only those, so that after the first visit the program starts with no
// network at all. Each build of the site names its own copy; a new build
// replaces the old copy as soon as its worker takes over. The copies are
// named after the worker's scope too: a host that serves two copies of the
// site (a school's, a class's) shares one store of caches between them, and
// each copy keeps and clears its own only.
'use strict';

// Filled in when the site is put together (web/site.cmake).
const kBuild = '@NUMERI_SITE_BUILD@';
const kFiles = [@NUMERI_SITE_FILES@];
// Small enough to copy at once; on a first visit the program itself is
// copied as the page downloads it, so that nothing is downloaded twice.
const kAtOnce = [@NUMERI_SITE_SMALL_FILES@];

const kCachePrefix = 'numeri-relativi ' + self.registration.scope + ' ';
const kCache = kCachePrefix + kBuild;

// The file of the site that a request asks for, or null: the folder itself
// is its index.html. Opening the page is answered with the page whatever
// its query (a link from a school's register may carry one); the program's
// own files are asked for with none.
function siteFile(request) {
    if (request.method !== 'GET')
        return null;
    const url = new URL(request.url);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
        return null;
    const name = url.pathname.slice(scope.pathname.length) || 'index.html';
    if (request.mode === 'navigate' && name === 'index.html')
        return name;
    if (url.search !== '')
        return null;
    return kFiles.includes(name) ? name : null;
}

// Asked of the server itself, past any copy the browser's HTTP cache may
// hold from an earlier build under the same name.
function fresh(name) {
    return fetch(name, { cache: 'no-cache', credentials: 'same-origin' });
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const names = await caches.keys();
        const update = names.some((name) => name.startsWith(kCachePrefix) && name !== kCache);
        // On a first visit the page downloads the program through this
        // worker, once. On an update the page at hand still runs the old
        // copy: the new one is fetched whole before this worker takes over,
        // so that the next start needs no network either.
        const cache = await caches.open(kCache);
        for (const name of update ? kFiles : kAtOnce) {
            const response = await fresh(name);
            if (!response.ok)
                throw new Error(name + ': ' + response.status);
            await cache.put(name, response);
        }
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
                                                          .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const name = siteFile(event.request);
    if (!name)
        return;
    event.respondWith((async () => {
        const cache = await caches.open(kCache);
        const kept = await cache.match(name);
        if (kept)
            return kept;
        const response = await fresh(name);
        if (response.ok)
            event.waitUntil(cache.put(name, response.clone()));
        return response;
    })());
});
