#!/usr/bin/env node
// Declinations at the ground from the npm package `geomagnetism`'s own
// JavaScript synthesis of WMM2025 (an implementation independent of
// GeographicLib), for the core tests' reference table.
//
// Usage: node tools/wmm/reference_values.js <unpacked geomagnetism package folder>
// Prints one C++ table row per case: year, month, day, latitude, longitude,
// declination in degrees (east positive).
'use strict';
const path = require('path');

const packageDir = process.argv[2];
if (!packageDir) {
    console.error('usage: node reference_values.js <geomagnetism package folder>');
    process.exit(1);
}
const Model = require(path.resolve(packageDir, 'lib/model.js'));
const model = new Model(require(path.resolve(packageDir, 'data/wmm-2025.json')));

const dates = [
    [2025, 1, 1], [2025, 7, 2], [2026, 6, 15], [2027, 3, 1], [2028, 2, 29], [2028, 12, 31], [2029, 12, 31],
];
const places = [
    [52.1, 29.35],    // the start-up site
    [-33.87, 151.2],  // Sydney
    [0.0, 30.0],      // the equator
    [51.5, -0.13],    // London
    [64.15, -21.94],  // Reykjavik
    [61.2, -149.9],   // Anchorage
    [-34.6, -58.4],   // Buenos Aires
    [35.7, 139.7],    // Tokyo
    [-54.8, -68.3],   // Ushuaia
    [78.2, 15.6],     // Longyearbyen
];

function isLeap(year) {
    return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

// The program's rule: year + (day of the year - 1) / (days in that year).
function decimalYear(year, month, day) {
    const dayOfYear = (Date.UTC(year, month - 1, day) - Date.UTC(year, 0, 1)) / 86400000 + 1;
    return year + (dayOfYear - 1) / (isLeap(year) ? 366 : 365);
}

// The package turns a Date into (milliseconds since 1 January) / (365 days);
// this Date gives it exactly the program's decimal year.
function dateForDecimalYear(t) {
    const year = Math.floor(t);
    return new Date(Date.UTC(year, 0, 1) + (t - year) * 365 * 86400000);
}

for (const [year, month, day] of dates) {
    const timed = model.getTimedModel(dateForDecimalYear(decimalYear(year, month, day)), true);
    for (const [lat, lon] of places) {
        const decl = timed.point([lat, lon, 0]).decl;
        console.log(`    {${year}, ${month}, ${day}, ${lat.toFixed(2)}, ${lon.toFixed(2)}, ${decl.toFixed(6)}},`);
    }
}
