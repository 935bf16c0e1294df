// The site's local server: what it serves, with which type, and that it
// never serves anything outside the site's folder.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, mkdirSync, symlinkSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {request} from 'node:http';
import {serve} from '../serve.mjs';

let server, port;
before(async () => {
  const root = mkdtempSync(join(tmpdir(), 'jeuvie-serve-'));
  mkdirSync(join(root, 'site'));
  writeFileSync(join(root, 'site', 'index.html'), '<p>index</p>');
  writeFileSync(join(root, 'site', 'jeuvie.wasm'), 'wasm');
  writeFileSync(join(root, 'site', 'manifest.webmanifest'), '{}');
  writeFileSync(join(root, 'site', 'sw.js'), 'worker');
  writeFileSync(join(root, 'secret.txt'), 'outside');
  mkdirSync(join(root, 'elsewhere'));
  writeFileSync(join(root, 'elsewhere', 'page.html'), 'outside too');
  // Links out of the site, relative and absolute, to a file and to a folder,
  // and one that stays inside it.
  symlinkSync('../secret.txt', join(root, 'site', 'lien'));
  symlinkSync(join(root, 'secret.txt'), join(root, 'site', 'absolu'));
  symlinkSync('../elsewhere', join(root, 'site', 'dossier'));
  symlinkSync('index.html', join(root, 'site', 'alias.html'));
  symlinkSync('absent', join(root, 'site', 'casse'));
  server = await serve(join(root, 'site'));
  port = server.address().port;
});
after(() => server.close());

// A raw request: the path goes out exactly as written.
function get(path) {
  return new Promise((done, fail) => {
    const r = request({host: '127.0.0.1', port, path}, (response) => {
      let body = '';
      response.on('data', (c) => (body += c));
      response.on('end', () => done({status: response.statusCode, type: response.headers['content-type'], body}));
    });
    r.on('error', fail);
    r.end();
  });
}

const CASES = [
  {path: '/', status: 200, type: 'text/html; charset=utf-8', body: '<p>index</p>'},
  {path: '/jeuvie.wasm', status: 200, type: 'application/wasm', body: 'wasm'},
  {path: '/manifest.webmanifest', status: 200, type: 'application/manifest+json', body: '{}'},
  {path: '/sw.js', status: 200, type: 'text/javascript; charset=utf-8', body: 'worker'},
  {path: '/absent.html', status: 404},
  {path: '/..%2fsecret.txt', status: 403},
  {path: '/%2e%2e%2fsecret.txt', status: 403},
  {path: '/../secret.txt', status: 404},  // the URL itself drops the ..
  {path: '/%E0', status: 400},
  {path: '/lien', status: 403},
  {path: '/absolu', status: 403},
  {path: '/dossier/page.html', status: 403},
  {path: '/alias.html', status: 200, type: 'text/html; charset=utf-8', body: '<p>index</p>'},
  {path: '/casse', status: 404},
];

test('the server answers each path as it should', async () => {
  for (const c of CASES) {
    const got = await get(c.path);
    assert.equal(got.status, c.status, c.path);
    if (c.type) assert.equal(got.type, c.type, c.path);
    if (c.body) assert.equal(got.body, c.body, c.path);
    assert.ok(!got.body.includes('outside'), c.path);
  }
});
